#pragma once

#include <memory>
#include <string>

#include "common/Contenedor.h"

class LeerBDL;

// Base of every list of library entries: a container of entries of one class with the
// list kind (0 standard, 2 user, 3 project, 4 reference) saying whose list it is.
// Concrete lists are reached through getters that keep one list per kind.
class bdLibreria : public Contenedor {
public:
    // Longest record name: names travel quoted through 100-byte buffers elsewhere.
    static constexpr std::size_t maxNombre = 97;

    explicit bdLibreria(const std::string& nombre);
    bdLibreria(const std::string& nombre, unsigned char tipoLista);
    ~bdLibreria() override;

    // Creates under their own names the entries of `otra` this list lacks.
    virtual void completarDesde(bdLibreria* otra);
    // Deletes every entry.
    virtual void vaciar();
    // Empties the list and deletes the getter's list of its kind (this object).
    virtual void liberar();

    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    // Removes and deletes the entry; nothing is handed back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* entrada) override;
    // Copies every entry of another list under a new unique name.
    void copiar(ObjetoBase* otra) override;
    void reiniciarUtilizados() override;

    // True when the record's keyword holds the word "YES" (LIBRARY, UTIL, ISDOOR of the
    // entries' records).
    static bool leerSi(LeerBDL* lector, const std::string& clave);

    // The entry of that name among the children (never the list itself), or null.
    ObjetoBase* buscarEntrada(const std::string& nombreEntrada) const;

    // Makes sure `propia` holds the entry `nombre` that a record of type `tipoReferente`
    // named `referente` refers to, copied from `enlazada` when that list holds it. When
    // neither list holds it the reference is reported and false answered: no entry is made
    // up with default values (a closure would compute with a material that is not there).
    static bool completarReferida(bdLibreria* propia, bdLibreria* enlazada, const std::string& nombre,
                                  unsigned char codigo, int tipoReferente, const std::string& referente,
                                  const std::string& queEs);

    // Records of the last read that could not be loaded (broken, too long, refused) or
    // that name an entry no list holds: the library was not read whole.
    void anotarFallido() { ++fallidos_; }
    int dameFallidos() const { return fallidos_; }
    void olvidarFallidos() { fallidos_ = 0; }

protected:
    // Loads every record `clave` of the reader's text as entries of type `codigo`.
    // A record that cannot be cut out, that repeats a name already in the list or whose
    // name is too long is reported in the validation log (with its line) and skipped; the
    // rest loads. Every one but a repeated name counts as failed.
    void cargarRegistros(LeerBDL* lector, const std::string& clave, unsigned char codigo);
    // Hooks of the loader: before an entry reads its record, after it has read it, and
    // whether what it read can stay (else `motivo` is logged and the entry dropped).
    virtual void prepararEntrada(ObjetoBase* entrada);
    virtual void terminarEntrada(ObjetoBase* entrada);
    virtual bool aceptarEntrada(ObjetoBase* entrada, std::string& motivo);
    // Deletes the singleton the getters keep for this list's kind when it is this list.
    virtual void liberarSingleton();

private:
    int fallidos_ = 0;
};
