#pragma once

// The eight functions of libwriter.so: byte-sum verification codes of the installed
// data files, of reports, of coded text files and of weather files. Each call is
// self-contained (folders are read from config.ini beside the program every time) and
// reports failures on standard output. Texts are Windows-1252 bytes; results are 1 for
// success and 0 for failure unless said otherwise.

#if defined(WRITER_EXPORTA)
#define WRITER_API __attribute__((visibility("default")))
#else
#define WRITER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Writes the installation code of the kind's file set (0 main, 2 Chile, 4 main plus the
// systems files) into its code file of the LIB folder. 0 when a file of the set is
// missing (nothing is written then) or the total sum is exactly -1.
WRITER_API int escribir(unsigned char tipo);

// 1 when the kind's file set still has the code stored in its code file.
WRITER_API int comparar(unsigned char tipo);

// Writes <base>.clc beside the report <base>.PDF (base relative to the DOC folder,
// without extension). 0 when the report cannot be read.
WRITER_API int escribirCodigo(const char* base);

// 1 when the report <base>.PDF has the code stored in <base>.clc; 0 when it differs or
// either file cannot be read.
WRITER_API int compararCodigoPDF(const char* base);

// Appends a "$CODE" line to the file (a path used as given) with the code of its text up
// to the end marker, scaled by the kind word ("CTE", "ZJ", "QUERANTA", "MVR"; any other
// word writes an empty value). 0 when the file cannot be read.
WRITER_API int escribirCodigoFichero(const char* fichero, const char* palabra);

// The file's "CODE" value into `codigo` (room for `capacidad` bytes with the final zero).
// Answers the length of the value (0 when there is none); when it does not fit,
// `codigo` gets an empty text and the answer is still the length needed.
WRITER_API int dameCodigo(const char* fichero, char* codigo, int capacidad);

// Writes the weather-code file of the kind (0 "METEOCOD", 2 "METEOCODCHILE") for every
// locality of the localities file. 0 for another kind or when the file cannot be created.
WRITER_API int crearCodigoMeteo(unsigned char tipo);

// 1 when the weather file (a name in the MET folder) has the code stored for the
// locality in the kind's weather-code file; 0 otherwise, also for a locality without one.
WRITER_API int verificarCodigoMeteo(const char* localidad, const char* fichero, unsigned char tipo);

#ifdef __cplusplus
}
#endif
