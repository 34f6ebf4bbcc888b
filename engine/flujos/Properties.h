#pragma once

namespace holva {

// The constant air properties of the zonal model and the density, pressure and
// natural-convection laws built on them.
class Properties {
public:
    Properties() { setAir(); }

    void setAir();
    // Ideal gas at one atmosphere (kg/m3).
    static float density(float temperatura);
    // Pressure of air at that state relative to 101325 Pa.
    static float pressure(float temperatura, float densidad);
    // Film coefficients (W/(m2 K)) of a horizontal face (0 ceiling, 1 floor) and of a
    // vertical one, for a characteristic length l.
    float hHorizontal(int cara, float tAire, float tSuperficie, float l) const;
    float hVertical(float tAire, float tSuperficie, float l) const;

    float getDensity() const { return rho_; }
    float getConductivity() const { return k_; }
    float getDynamicViscosity() const { return mu_; }
    float getKinematicViscosity() const { return nu_; }
    float getDiffusivity() const { return alfa_; }
    float getSpecificHeat() const { return cp_; }
    float getPrandtl() const { return pr_; }

private:
    float rayleigh(float tAire, float tSuperficie, float l) const;

    float rho_ = 0.0f;   // kg/m3
    float k_ = 0.0f;     // W/(m K)
    float mu_ = 0.0f;    // kg/(m s)
    float nu_ = 0.0f;    // m2/s
    float alfa_ = 0.0f;  // m2/s
    float cp_ = 0.0f;    // J/(kg K)
    float pr_ = 0.0f;
};

// A decimal hour as hours and minutes.
class Clock {
public:
    static void splitHour(float hora, int& horas, int& minutos);
};

}  // namespace holva
