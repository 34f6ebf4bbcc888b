#pragma once

// The edition byte: which edition of the program runs. 0 regulation check (with the
// Chile variant through the country code), 1 demand and peak loads, 3 and 6 variants of
// the localities file, 4 energy rating of small buildings, 7 a further edition. Every
// edition is a real setting: start-up or tests choose it with ponCodigoVersion.
class Version {
public:
    unsigned char dameCodigoVersion() const { return codigoVersion; }
    void ponCodigoVersion(unsigned char codigo) { codigoVersion = codigo; }

private:
    unsigned char codigoVersion = 0;
};

// The edition object of the process context, created with code 0 on first use.
Version& dameVersion();
