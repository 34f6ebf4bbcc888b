#!/usr/bin/env python3
"""Writes default.bulb: the cumulative distribution of the polar angle (degrees from the
surface normal) of the radiation a diffuse surface sends on. A diffuse (Lambertian)
surface sends radiance equal in every direction, so the share of power within the cone
of half-angle t is sin(t)^2. One row per degree, 0 to 90.

Usage: bulbo.py <output file>
"""
import math
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit("uso: bulbo.py <fichero>")
    filas = ["%d\n" % 91]
    for grado in range(91):
        p = math.sin(math.radians(grado)) ** 2
        if grado == 90:
            p = 1.0
        filas.append("%f %f\n" % (grado, p))
    with open(sys.argv[1], "w", newline="\n") as f:
        f.writelines(filas)


if __name__ == "__main__":
    main()
