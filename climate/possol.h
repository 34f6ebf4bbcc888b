#pragma once

// Sun position for a latitude, a date and a solar hour: declination, sunrise and sunset,
// direction cosines, azimuth and altitude. Angles in degrees, hours in decimal hours.
// One object serves one computation at a time (it keeps the last declination and
// day/night flag). A latitude beyond +-90 degrees (the -1000 of "no locality") computes
// nothing: the sun neither rises nor sets.
class possol {
public:
    possol() = default;
    // The engine's sun: the altitude's sine clamped to 0.9999 instead of 0.999, and the
    // first direction cosine towards the south in both hemispheres.
    static possol delMotor();

    // Declination of the day (kept) and sunrise and sunset solar hours. The sun that
    // never sets gives -1 and 25; the sun that never rises -1 and -1.
    void calcularHorasSol(float latitud, int mes, int dia, float& salida, float& puesta);

    // Direction cosines of the sun: towards the equator (the engine's: towards the south),
    // towards the west, vertical. All three are 0 at night.
    void cosenosDirectores(float latitud, int mes, int dia, float hora, float& ecuador,
                           float& oeste, float& vertical);

    // Azimuth (0 towards the equator, positive to the west), altitude and zenith angle.
    void alturaAzimutSol(float latitud, int mes, int dia, float hora, float& azimut,
                         float& altura, float& cenit);

    float dameDeclinacion() const { return declinacion; }
    int dameEsDeDia() const { return esDeDia; }

private:
    // The day computed last: an hourly series asks for each day 24 times.
    struct DiaCalculado {
        bool valido = false;
        float latitud = 0;
        int mes = 0, dia = 0;
        float declinacion = 0, salida = 0, puesta = 0;
    };
    void calcularDia(float latitud, int mes, int dia, float& salida, float& puesta);

    DiaCalculado ultimoDia;
    float declinacion = 0;                                // degrees
    double gradosARadianes = 0.017453292519943295;  // pi / 180
    double pi = 3.141592654;                        // ten digits, as the formulas expect
    int esDeDia = 0;
    double limiteVertical = 0.999;
    bool haciaSur = false;
};
