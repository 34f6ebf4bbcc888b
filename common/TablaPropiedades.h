#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/ObjetoBase.h"

// The named properties of a class as one table. Each row ties a property name to a member
// of the class and, where the class keeps them, its state word, the range a typed value
// must fall in (with the value stored when it does not), the keyword it is read under
// from the class's record and the line it is written with. Getting, setting, reading and
// writing by name go through the rows instead of one comparison per name.
template <class T>
class TablaPropiedades {
public:
    using Miembro = std::variant<float T::*, int T::*, std::string T::*, unsigned char T::*>;
    // Text of a real for the forms, in the class's own number format.
    using FormatoReal = std::string (*)(double valor, int decimales);
    // Whether a text may be stored; a refusing check tells the user itself.
    using ComprobarTexto = bool (*)(const std::string& texto);

    // How a typed value marks the row's state: as the range setters and
    // ObjetoBase::ponTextoEstado do (a text: black when changed, green when the default), by
    // the value alone (a text: green when the default, black otherwise), or not at all.
    enum class Marca { siCambia, segunDefecto, ninguna };

    struct Fila {
        Fila(std::string nombrePropiedad, Miembro campo)
            : nombre(std::move(nombrePropiedad)), miembro(campo) {}

        Fila& conEstado(Estado T::*e) { estado = e; return *this; }
        Fila& conRango(float min, float max, float def) {
            minimo = min, maximo = max, defecto = def;
            return *this;
        }
        Fila& conDefecto(std::string texto) { textoDefecto = std::move(texto); return *this; }
        Fila& conDecimales(int d) { decimales = d; return *this; }
        // The record keyword; `lectura` is the key searched when reading, when it differs.
        Fila& conClave(std::string c, std::string lectura = "") {
            clave = std::move(c);
            claveLectura = lectura.empty() ? clave : std::move(lectura);
            return *this;
        }
        // printf format of the record line, given the keyword and the value: a double for
        // reals, an int for numbers and flags, a C string for texts.
        Fila& conLinea(const char* formato) { linea = formato; return *this; }
        Fila& soloLectura() { editable = false; return *this; }
        // Set by the program only: a typed text is not taken.
        Fila& soloPorPrograma() { tecleable = false; return *this; }
        Fila& marcando(Marca m) { marca = m; return *this; }
        // The state word is kept and marked, but not answered by name.
        Fila& sinConsultaDeEstado() { estadoConsultable = false; return *this; }
        // A real or an integer answered as a number only.
        Fila& sinTexto() { comoTexto = false; return *this; }

        std::string nombre;          // empty: a record field with no property name
        Miembro miembro;
        Estado T::*estado = nullptr;
        float minimo = 0, maximo = 0, defecto = 0;
        std::string textoDefecto;    // a text equal to it is marked as not given
        int decimales = 2;
        std::string clave, claveLectura;
        const char* linea = nullptr;
        bool editable = true;
        bool tecleable = true;
        Marca marca = Marca::siCambia;
        bool estadoConsultable = true;
        bool comoTexto = true;
    };

    struct Opciones {
        FormatoReal formato = nullptr;              // none: reals are not answered as text
        ComprobarTexto comprobarAlPoner = nullptr;
        ComprobarTexto comprobarAlLeer = nullptr;   // silent: a refused text is not taken
    };

    // The common rows: a typed real with its state and range, a typed text with its state
    // and default.
    static Fila real(std::string nombre, float T::*valor, Estado T::*estado, float minimo, float maximo,
                     float defecto) {
        return Fila(std::move(nombre), valor).conEstado(estado).conRango(minimo, maximo, defecto);
    }
    static Fila texto(std::string nombre, std::string T::*valor, Estado T::*estado, std::string defecto) {
        return Fila(std::move(nombre), valor).conEstado(estado).conDefecto(std::move(defecto));
    }

    TablaPropiedades(std::vector<Fila> filas, Opciones opciones)
        : filas_(std::move(filas)), opciones_(opciones) {}

    const std::vector<Fila>& filas() const { return filas_; }

    // The row of a property name, or null.
    const Fila* buscar(const std::string& nombre) const {
        if (nombre.empty()) return nullptr;
        for (const Fila& f : filas_)
            if (f.nombre == nombre) return &f;
        return nullptr;
    }

    // The range a typed number of the row must fall in; false for a row without one.
    bool dameRango(const std::string& nombre, float& minimo, float& maximo) const {
        const Fila* f = buscar(nombre);
        if (!f || !(f->minimo < f->maximo)) return false;
        minimo = f->minimo;
        maximo = f->maximo;
        return true;
    }

    // Each getter and setter answers whether the name is one of its rows of that kind;
    // an unknown name leaves the output untouched.
    bool dameTexto(const T& objeto, const std::string& nombre, std::string& valor) const {
        const Fila* f = buscar(nombre);
        if (!f) return false;
        if (auto m = std::get_if<std::string T::*>(&f->miembro)) valor = objeto.*(*m);
        else if (auto r = std::get_if<float T::*>(&f->miembro); r && opciones_.formato && f->comoTexto)
            valor = opciones_.formato(objeto.*(*r), f->decimales);
        else if (auto e = std::get_if<int T::*>(&f->miembro); e && f->comoTexto)
            valor = std::to_string(objeto.*(*e));
        else return false;
        return true;
    }

    bool dameReal(const T& objeto, const std::string& nombre, float& valor) const {
        return dame<float>(objeto, nombre, valor);
    }
    bool dameEntero(const T& objeto, const std::string& nombre, int& valor) const {
        return dame<int>(objeto, nombre, valor);
    }
    bool dameBooleano(const T& objeto, const std::string& nombre, unsigned char& valor) const {
        return dame<unsigned char>(objeto, nombre, valor);
    }

    bool dameEstado(const T& objeto, const std::string& nombre, Estado& estado) const {
        const Fila* f = buscar(nombre);
        if (!f || !f->estado || !f->estadoConsultable) return false;
        estado = objeto.*(f->estado);
        return true;
    }

    // A typed value: a number is checked against the row's range (the default stored and
    // the state turned red when refused); a text is stored once the table's check passes.
    bool ponTexto(T& objeto, const std::string& nombre, const std::string& texto) const {
        const Fila* f = buscar(nombre);
        if (!f || !f->editable || !f->tecleable || std::holds_alternative<unsigned char T::*>(f->miembro))
            return false;
        Estado sinEstado = clGreen;
        Estado& estado = f->estado && f->marca != Marca::ninguna ? objeto.*(f->estado) : sinEstado;
        if (auto r = std::get_if<float T::*>(&f->miembro)) {
            objeto.ponRealComprobado(objeto.*(*r), estado, texto, f->minimo, f->maximo, f->defecto);
        } else if (auto e = std::get_if<int T::*>(&f->miembro)) {
            objeto.ponEnteroComprobado(objeto.*(*e), estado, texto, static_cast<int>(f->minimo),
                                       static_cast<int>(f->maximo), static_cast<int>(f->defecto));
        } else if (!opciones_.comprobarAlPoner || opciones_.comprobarAlPoner(texto)) {
            std::string& valor = objeto.*std::get<std::string T::*>(f->miembro);
            if (f->marca == Marca::siCambia && f->estado) {
                objeto.ponTextoEstado(valor, estado, texto, f->textoDefecto);
            } else {
                valor = texto;
                if (f->marca == Marca::segunDefecto) estado = texto == f->textoDefecto ? clGreen : clBlack;
            }
        }
        return true;
    }

    // A value set by the program: stored as it is, the state word untouched.
    bool ponReal(T& objeto, const std::string& nombre, float valor) const {
        const Fila* f = buscar(nombre);
        auto r = f ? std::get_if<float T::*>(&f->miembro) : nullptr;
        if (!r || !f->editable) return false;
        objeto.*(*r) = valor;
        return true;
    }

    // A flag set by the program: stored as it is, the state word untouched.
    bool ponBooleano(T& objeto, const std::string& nombre, unsigned char valor) const {
        const Fila* f = buscar(nombre);
        auto b = f ? std::get_if<unsigned char T::*>(&f->miembro) : nullptr;
        if (!b || !f->editable) return false;
        objeto.*(*b) = valor;
        return true;
    }

    // Every row with a keyword from the record; a found keyword marks its state read
    // (clBlue), a missing one leaves value and state as they were. A flag is an integer
    // keyword: 1 sets it, any other number clears it.
    void leer(T& objeto, LeerBDL* lector) const {
        for (const Fila& f : filas_)
            if (!f.clave.empty()) leerFila(objeto, lector, f);
    }

    // Every row with a record line, in the table's order.
    void escribir(FILE* fichero, const T& objeto) const {
        for (const Fila& f : filas_)
            if (f.linea) escribirFila(fichero, objeto, f);
    }

private:
    template <class V>
    bool dame(const T& objeto, const std::string& nombre, V& valor) const {
        const Fila* f = buscar(nombre);
        auto m = f ? std::get_if<V T::*>(&f->miembro) : nullptr;
        if (!m) return false;
        valor = objeto.*(*m);
        return true;
    }

    void leerFila(T& objeto, LeerBDL* lector, const Fila& f) const {
        Estado sinEstado = clGreen;
        Estado& estado = f.estado ? objeto.*(f.estado) : sinEstado;
        const std::string& clave = f.claveLectura;
        if (auto r = std::get_if<float T::*>(&f.miembro)) {
            objeto.leerReal(lector, clave, objeto.*(*r), estado);
        } else if (auto e = std::get_if<int T::*>(&f.miembro)) {
            objeto.leerEntero(lector, clave, objeto.*(*e), estado);
        } else if (auto b = std::get_if<unsigned char T::*>(&f.miembro)) {
            int v = 0;
            Estado encontrado = clGreen;
            objeto.leerEntero(lector, clave, v, encontrado);
            if (encontrado == clBlue) {
                objeto.*(*b) = v == 1 ? 1 : 0;
                estado = clBlue;
            }
        } else {
            std::string& valor = objeto.*std::get<std::string T::*>(f.miembro);
            std::string leido = valor;
            Estado leidoEstado = estado;
            objeto.leerTexto(lector, clave, leido, leidoEstado);
            if (opciones_.comprobarAlLeer && !opciones_.comprobarAlLeer(leido)) return;
            valor = leido;
            estado = leidoEstado;
        }
    }

    void escribirFila(FILE* fichero, const T& objeto, const Fila& f) const {
        const char* clave = f.clave.c_str();
        if (auto r = std::get_if<float T::*>(&f.miembro))
            std::fprintf(fichero, f.linea, clave, static_cast<double>(objeto.*(*r)));
        else if (auto e = std::get_if<int T::*>(&f.miembro))
            std::fprintf(fichero, f.linea, clave, objeto.*(*e));
        else if (auto b = std::get_if<unsigned char T::*>(&f.miembro))
            std::fprintf(fichero, f.linea, clave, static_cast<int>(objeto.*(*b)));
        else
            std::fprintf(fichero, f.linea, clave, (objeto.*std::get<std::string T::*>(f.miembro)).c_str());
    }

    std::vector<Fila> filas_;
    Opciones opciones_;
};
