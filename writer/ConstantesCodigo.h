#pragma once

// The verification constants of the code library, and the file sets they guard.
// Every writer and every check of a code uses these values; changing one
// invalidates every code file already issued.

#include <array>
#include <cstdint>

// Scale of installation codes and report codes.
inline constexpr long double escalaInstalacion = 0.0731L;

// Scales of the "$CODE" line, by kind word.
inline constexpr long double escalaLineaCTE = 0.0457L;       // "CTE" and "ZJ"
inline constexpr long double escalaLineaQUERANTA = 0.0619L;  // "QUERANTA"
inline constexpr long double escalaLineaMVR = 0.0883L;       // "MVR"

// Four characters that end the summed part of a coded file.
inline constexpr char marcaFinCodigo[] = "&%&%";
inline constexpr std::size_t longitudMarcaFin = 4;

// Code of a weather file: (sum * factor - offset) * scale, one decimal. factor * scale
// is above 0.1 so that a sum that changes by one always changes the code.
inline constexpr float factorMeteo = 3.7f;
inline constexpr float desplazamientoMeteo = 112.5f;
inline constexpr long double escalaMeteo = 0.037L;

// Installation file sets, all in the LIB folder, summed in this order.
inline constexpr std::array<const char*, 17> ficherosInstalacion = {
    "COF.lib", "BDCatalogo.bdc", "defectos.inp", "Tablas(VELM).dat", "FDEFAULT",
    "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg", "den-den.jpg", "den-fue.jpg",
    "fue-den.jpg", "fue-fue.jpg", "VLogo.jpg", "VLogo.bmp", "Vertical.jpg",
    "Horizontal.jpg", "METEOCOD"};
inline constexpr std::array<const char*, 2> ficherosInstalacionVastron = {
    "control.txt", "bdTablasyEquipos.xml"};
inline constexpr std::array<const char*, 12> ficherosInstalacionChile = {
    "Nerola.dat", "CONDCL.lib", "defectos.inp", "userLib.dat", "vChile.jpg",
    "logochi.ico", "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg", "Tablas(Chile1).dat",
    "Tablas(Chile2).dat", "METEOCODCHILE"};

// Kinds of installation file set.
inline constexpr std::uint8_t tipoPrincipal = 0;
inline constexpr std::uint8_t tipoChile = 2;
inline constexpr std::uint8_t tipoVastron = 4;
