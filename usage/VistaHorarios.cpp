/*
 * Holds the state of the annual-schedule editor: a working copy with the slots' 24-hour profiles
 * and a map from day to slot, the slot names, and a pointer to the project schedule being edited.
 * Selecting a schedule first saves the copy into the old one, then clears it and fills it from the
 * new one. Edits of values, names and days go to the copy and to the schedule alike, so that a
 * later save of the whole copy does not undo them. Grid rows count from 1 and slots from 0.
 */
#include "VistaHorarios.h"

#include <cmath>
#include <cstdlib>

#include "common/Error.h"
#include "platform/PuertoUI.h"
#include "usage/CondicionOperacion.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"

namespace {

constexpr int listaProyecto = 3;

// The first day of each month after January, as days of the year (0-based).
const int inicioMes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
const char* const palabraMes[12] = {" Ene", " Feb", " Mar", " Abr", " May", " Jun",
                                    " Jul", " Ago", " Sep", " Oct", " Nov", " Dic"};

// The condition properties that name an annual schedule.
const char* const propiedadesHorario[] = {
    "Horario Ocupaci\xF3n", "Horario Iluminaci\xF3n", "Horario Equipo", "Horario Infiltraci\xF3n",
    "Horario m\xE1ximo", "Horario m\xEDnimo", "Horario funcionamiento"};

std::string textoValor(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", double(v));
    return b;
}

bdHorariosAnuales* listaHorarios() { return bdHorariosAnuales::dameInstancia(listaProyecto); }

}  // namespace

// The first and last groups share the type FRACCIÓN, so a schedule's group text, not its type,
// tells them apart.
const std::array<GrupoHorarios, VistaHorarios::numeroGrupos>& VistaHorarios::grupos() {
    static const std::array<GrupoHorarios, numeroGrupos> g = {{
        {"Fuentes Internas", "FRACCI\xD3N", "Internas", 100, 0, 20},
        {"Temperaturas", "TEMPERATURA", "Temperaturas", 35, 0, 7},
        {"Equipo Acondicionador", "ON/OFF", "Equipos", 1, 0, 1},
        {"Ventilaci\xF3n / Infiltraci\xF3n", "FRACCI\xD3N", "Ventilaci\xF3n", 100, 0, 20},
    }};
    return g;
}

// Just the first three groups are compared; another text, the empty one included, falls to index
// 3, Ventilación.
int VistaHorarios::grupoDe(const std::string& grupo) {
    for (int i = 0; i < 3; ++i)
        if (grupo == grupos()[size_t(i)].grupo) return i;
    return 3;
}

// An index outside 0 to 9 gets the white of slot 0.
unsigned VistaHorarios::coloresRanura(int s) {
    static const unsigned c[10] = {0xFFFFFF, 0x000080, 0x0000FF, 0x8080FF, 0xFF0000,
                                   0xFF7575, 0xFFB9B9, 0x008000, 0x00DF00, 0x91FF91};
    return (s >= 0 && s < 10) ? c[s] : c[0];
}

VistaHorarios::VistaHorarios() : celdas_(HorarioAnual::numeroHuecos + 1) {
    // Row 0 is the heading, which is why the list has one entry more than there are slots: slot s
    // sits in row s + 1.
    celdas_[0] = "Esquema horario";
    for (auto& v : copia_.valores) v.fill(100);
    limpiarCopiaTrabajo();
    // The clearing above has just set -1, which would make guardarValor ignore values.
    ranuraActual_ = 0;
}

std::array<ListaTextos, VistaHorarios::numeroGrupos> VistaHorarios::cargarArbolHorarios() const {
    std::array<ListaTextos, numeroGrupos> r;
    ListaTextos nombres;
    listaHorarios()->listarNombres(nombres);
    for (const std::string& n : nombres) {
        HorarioAnual* h = listaHorarios()->buscarHorario(n);
        if (!h) break;
        std::string grupo;
        h->dameTexto("Grupo", grupo);
        r[size_t(grupoDe(grupo))].push_back(n);
    }
    return r;
}

// Does not touch horarioEditado_. Callers save the copy beforehand and then change that pointer;
// otherwise the next guardarCopia would write the blank copy over the schedule.
void VistaHorarios::limpiarCopiaTrabajo() {
    for (size_t r = 1; r < celdas_.size(); ++r) celdas_[r].clear();
    for (int s = 0; s < HorarioAnual::numeroHuecos; ++s) copia_.valores[size_t(s)].fill(100);
    ranuraActual_ = -1;
    copia_.mapa.fill(0);
    asignarHabilitado_ = false;
}

void VistaHorarios::guardarCopia() {
    if (horarioEditado_) horarioEditado_->tomarDeEditor(copia_, celdas_);
}

void VistaHorarios::seleccionarGrupo() {
    guardarCopia();
    limpiarCopiaTrabajo();
    horarioEditado_ = nullptr;
}

bool VistaHorarios::seleccionarHorario(const std::string& nombre, int grupo) {
    // Must come before the clearing and the new lookup, while the copy still belongs to the old
    // schedule.
    guardarCopia();
    limpiarCopiaTrabajo();
    horarioEditado_ = listaHorarios()->buscarHorario(nombre);
    if (!horarioEditado_) return false;
    ponerRango(grupo);
    horarioEditado_->ponerEnEditor(copia_, celdas_);
    // Comes after the names are filled in, because elegirRanura enables assigning according to the
    // name in the row.
    elegirRanura(1);
    return true;
}

void VistaHorarios::ponerRango(int grupo) {
    // A group outside the table makes at() throw before the range changes.
    const GrupoHorarios& g = grupos().at(size_t(grupo));
    maximo_ = g.maximo;
    minimo_ = g.minimo;
    paso_ = g.paso;
}

void VistaHorarios::elegirRanura(int fila) {
    if (fila < 1 || fila > HorarioAnual::numeroHuecos) return;
    ranuraActual_ = fila - 1;
    asignarHabilitado_ = !celdas_[size_t(fila)].empty();
}

void VistaHorarios::ponNombreRanura(int fila, const std::string& texto) {
    if (fila < 1 || fila > HorarioAnual::numeroHuecos) return;
    celdas_[size_t(fila)] = texto;
    asignarHabilitado_ = !texto.empty();
    if (horarioEditado_) horarioEditado_->tomarDeEditor(copia_, celdas_);
}

void VistaHorarios::cargarPerfil(int fila, const std::string& nombre, const std::array<float, 24>& valores) {
    if (fila < 1 || fila > HorarioAnual::numeroHuecos) return;
    // The values go in before the name, since ponNombreRanura hands the whole copy to the
    // schedule.
    copia_.valores[size_t(fila - 1)] = valores;
    ponNombreRanura(fila, nombre);
}

std::string VistaHorarios::dameTipoEditado() const {
    std::string grupo;
    if (horarioEditado_) horarioEditado_->dameTexto("Grupo", grupo);
    // With no schedule being edited the group is empty, and the answer is FRACCIÓN, the type of
    // the fallback group.
    return grupos().at(size_t(grupoDe(grupo))).tipo;
}

void VistaHorarios::guardarValor(int hora, float valor) {
    if (ranuraActual_ < 0 || hora < 0 || hora > 23) return;
    copia_.valores[size_t(ranuraActual_)][size_t(hora)] = valor;
    if (!horarioEditado_) return;
    // Starts from the schedule's own 24 values and puts them back under the slot's present name,
    // so just this hour changes.
    std::array<float, 24> v = horarioEditado_->dameValoresHueco(ranuraActual_);
    v[size_t(hora)] = valor;
    horarioEditado_->ponHueco(ranuraActual_, horarioEditado_->dameNombreHueco(ranuraActual_), v);
}

float VistaHorarios::ponValorRaton(int hora, double y, double alto, bool arrastrando) {
    // Turns the height of the mouse into a value, y growing downwards. Halfway down, the factor is
    // 1.10083 - 0.6 = 0.50083, which gives 50 for a range of 100 and 18 for one of 35. The minimum
    // is not added, which fits the groups above because theirs is 0.
    double v = std::round((maximo_ - minimo_) * (1.10083 - 1.2 * y / alto));
    if (arrastrando) v = std::min(std::max(v, double(minimo_)), double(maximo_));
    else v = std::min(v, 100.0);
    guardarValor(hora, float(v));
    return float(v);
}

// Returns the text the cell is to show. A text that is no finite number gives an empty cell and
// stores nothing. A value outside the range is stored and shown as the nearest limit: 40 in
// Temperaturas becomes 35, while 21.5 stays as typed.
std::string VistaHorarios::ponValorCelda(int hora, const std::string& texto) {
    if (texto.empty()) return texto;
    char* fin = nullptr;
    double v = std::strtod(texto.c_str(), &fin);
    if (fin == texto.c_str() || *fin != '\0' || !std::isfinite(v)) return "";
    std::string celda = texto;
    if (v >= maximo_ || v < minimo_) {
        v = v >= maximo_ ? maximo_ : minimo_;
        celda = textoValor(float(v));
    }
    guardarValor(hora, float(v));
    return celda;
}

int VistaHorarios::diaDeCelda(int fila, int columna) {
    if (fila < 1 || fila >= filasCalendario || columna < 1 || columna >= columnasCalendario) return -1;
    // Row 1, column 1 is day 0; row 2, column 3 is 7 + 2 = day 9.
    const int d = (fila - 1) * 7 + (columna - 1);
    return d < HorarioAnual::numeroDias ? d : -1;
}

std::string VistaHorarios::textoCelda(int fila, int columna) {
    static const char* const cabecera[8] = {"Sem", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"};
    if (fila == 0) return columna >= 0 && columna < 8 ? cabecera[columna] : "";
    if (columna == 0) return std::to_string(fila);
    const int d = diaDeCelda(fila, columna);
    if (d < 0) return "";
    // Goes back from December to the last month that starts on or before the day. Day 59 stops at
    // March, and 59 - 59 + 1 gives "01 Mar". January starts at 0, so the search ends for each
    // valid day.
    int m = 11;
    while (d < inicioMes[m]) --m;
    const int dia = d - inicioMes[m] + 1;
    return std::string(1, char('0' + dia / 10)) + char('0' + dia % 10) + palabraMes[m];
}

int VistaHorarios::ranuraDeCelda(int fila, int columna) const {
    const int d = diaDeCelda(fila, columna);
    // A cell without a day answers 0, the same as a day on the first slot.
    return d < 0 ? 0 : copia_.mapa[size_t(d)];
}

// Orders the corners of a drag and widens it when it starts on a heading: from (0, 3) to (5, 4) it
// takes columns 3 and 4 over all the weeks.
std::array<int, 4> VistaHorarios::ajustarSeleccion(int fila0, int columna0, int fila1, int columna1) {
    int fa = std::min(fila0, fila1), fb = std::max(fila0, fila1);
    int ca = std::min(columna0, columna1), cb = std::max(columna0, columna1);
    if (fila0 == 0) fa = 1, fb = filasCalendario - 1;      // a weekday column over the year
    if (columna0 == 0) ca = 1, cb = columnasCalendario - 1; // whole weeks
    // A drag that merely ends on a heading is cut back to the day cells: (3, 2) to (0, 0) gives
    // rows 1 to 3 and columns 1 to 2.
    return {std::max(fa, 1), std::max(ca, 1), fb, cb};
}

void VistaHorarios::asignar(const std::vector<std::array<int, 4>>& rectangulos, int fila) {
    if (fila < 1 || fila > HorarioAnual::numeroHuecos) return;
    for (const auto& r : rectangulos)
        for (int f = r[0]; f <= r[2]; ++f)
            for (int c = r[1]; c <= r[3]; ++c) {
                const int d = diaDeCelda(f, c);
                // Rectangles may cover cells of the last week that have no day.
                if (d < 0) continue;
                copia_.mapa[size_t(d)] = fila - 1;
                if (horarioEditado_) horarioEditado_->ponDia(d, fila - 1);
            }
}

std::string VistaHorarios::nuevoHorario(int grupo) {
    guardarCopia();
    const std::string nombre = listaHorarios()->crearHijoNombreUnico("Horario", HorarioAnual::codigo);
    HorarioAnual* h = nombre.empty() ? nullptr : listaHorarios()->buscarHorario(nombre);
    // On failure the schedule edited before stays the current one, since horarioEditado_ has not
    // changed yet.
    if (!h) return "";
    const GrupoHorarios& g = grupos().at(size_t(grupo));
    h->ponTexto("Tipo", g.tipo);
    h->ponTexto("Grupo", g.grupo);
    ponerRango(grupo);
    limpiarCopiaTrabajo();
    // The clearing leaves 100 in each hour, which suits percentages; here the slots start at the
    // group's own maximum, 35 for temperatures and 1 for ON/OFF.
    for (auto& v : copia_.valores) v.fill(maximo_);
    celdas_[1] = "Diario";
    // Set once the copy is complete, so that the new schedule takes its profiles and the name
    // "Diario" in the next step.
    horarioEditado_ = h;
    h->tomarDeEditor(copia_, celdas_);
    elegirRanura(1);
    return nombre;
}

bool VistaHorarios::guardarHorario() {
    if (!horarioEditado_) return false;
    guardarCopia();
    bdHorariosAnuales* usuario = bdHorariosAnuales::dameInstanciaUsuario();
    const std::string nombre = horarioEditado_->dameNombre();
    HorarioAnual* h = usuario->buscarHorario(nombre);
    if (!h) {
        usuario->crearHijo(nombre, HorarioAnual::codigo, 0);
        h = usuario->buscarHorario(nombre);
        if (!h) return false;
        // A new library schedule keeps the type it had in the project, so the load
        // dialog offers it again under that type.
        std::string tipo;
        horarioEditado_->dameTexto("Tipo", tipo);
        h->ponTexto("Tipo", tipo);
    }
    // The user's schedule takes the same working copy that guardarCopia has just put into the
    // project's.
    h->tomarDeEditor(copia_, celdas_);
    return usuario->guardarUsuario();
}

bool VistaHorarios::eliminarHorario() {
    if (!horarioEditado_) return false;
    const std::string nombre = horarioEditado_->dameNombre();
    if (horarioEnUso(nombre)) {
        dameError()->mostrarMensaje("El horario: " + nombre + ", est\xE1 siendo utilizado.\n", "Informaci\xF3n");
        return false;
    }
    if (!dameError()->preguntar("Va a eliminar un Horario, \xBF" "Desea continuar?", "Informaci\xF3n")) return false;
    // The returned pointer owns the schedule and destroys it when the function ends, so
    // horarioEditado_ has to be cleared or the next guardarCopia would use a dead object.
    std::unique_ptr<ObjetoBase> fuera = listaHorarios()->eliminarHijo(horarioEditado_);
    horarioEditado_ = nullptr;
    limpiarCopiaTrabajo();
    return fuera != nullptr;
}

bool VistaHorarios::renombrar(const std::string& nuevo, const ListaTextos& textosArbol) {
    if (!horarioEditado_) return false;
    // The new name must differ from each text passed in, so the schedule's present name is refused
    // as well if it is among them.
    for (const std::string& t : textosArbol)
        if (t == nuevo) {
            damePuertoUI().mostrar("El nombre no es v\xE1lido", "Error", PuertoUI::Icono::error);
            return false;
        }
    const std::string viejo = horarioEditado_->dameNombre();
    // A condition naming the schedule would be left naming none.
    if (horarioEnUso(viejo)) {
        dameError()->mostrarMensaje("El horario: " + viejo + ", est\xE1 siendo utilizado.\n", "Informaci\xF3n");
        return false;
    }
    return horarioEditado_->ponNombre(nuevo);
}

std::vector<float> VistaHorarios::valoresAlfombra() const {
    std::vector<float> r(size_t(HorarioAnual::numeroDias) * 24);
    for (int d = 0; d < HorarioAnual::numeroDias; ++d) {
        const int s = copia_.mapa[size_t(d)];
        // Hours lie day after day: day 1, hour 5 is entry 29. A slot number out of range makes
        // at() throw.
        for (int h = 0; h < 24; ++h) r[size_t(d * 24 + h)] = copia_.valores.at(size_t(s))[size_t(h)];
    }
    return r;
}

// Compares the exact name with the seven schedule properties of each project condition and stops
// at the first match. Deleting and renaming both ask here, because conditions refer to schedules
// by name.
bool horarioEnUso(const std::string& nombre) {
    bdCondicionOperacion* condiciones = bdCondicionOperacion::dameInstancia(listaProyecto);
    for (int i = 0; condiciones && i < condiciones->dameNumeroHijos(); ++i) {
        ObjetoBase* c = condiciones->dameHijo(i);
        for (const char* p : propiedadesHorario) {
            // Made anew for each property, so a text from the one before cannot be compared again.
            std::string v;
            c->dameTexto(p, v);
            if (v == nombre) return true;
        }
    }
    return false;
}
