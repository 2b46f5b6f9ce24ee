#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: the spectrum target's
(tests/fuzz/corpus/): the worked examples and the extremes (0, negative, NaN,
infinities, 1e38, denormals, a scan width wider than the canvas); the exact
solver's (tests/fuzz/corpus-exact/): textbook cases, the same extremes and the
edge of the solver's range; each in its target's input layout."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "fuzz", "corpus")
OUT_EXACT = os.path.join(HERE, "..", "tests", "fuzz", "corpus-exact")

# CSA, CSB, CSX, J, JAX, JBX, JAA', JXX', JAX', SPECWIDTH, s
DEFAULTS = [1.0, 2.0, 6.0, 7.0, 13.0, 12.0, 13.0, 13.0, 12.0, 8.0, 0.0]


def seed(system, floats, mhz=60, pf=1, width=800, height=600):
    data = struct.pack("<B", system)
    data += struct.pack("<11f", *floats)
    data += struct.pack("<q", mhz)
    data += struct.pack("<B", (pf + 2) % 16)
    data += struct.pack("<H", (width - 1) % 8000)
    data += struct.pack("<i", height)
    return data


def exact_seed(system, floats, mhz=60):
    return struct.pack("<B", system) + struct.pack("<9f", *floats) + struct.pack("<q", mhz)


def exact_seeds():
    seeds = {}
    textbook = {
        "ab": (0, [1.0, 2.0, 0.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0], 60),
        "abb": (1, [1.0, 1.2, 0.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0], 60),
        "abx-reversed": (2, [1.0, 1.05, 6.0, 12.0, 10.0, -2.0, 0.0, 0.0, 0.0], 60),
        "aaxx-benzene": (3, [7.0, 0.0, 7.5, 8.0, 0.0, 0.0, 2.0, 2.0, 0.5], 300),
        "a2x2": (3, [1.0, 0.0, 6.0, 7.0, 0.0, 0.0, 0.0, 0.0, 7.0], 60),
        "x-on-a": (3, [1.0, 0.0, 1.0, 7.0, 0.0, 0.0, 13.0, 9.0, 2.0], 60),
        "first-order": (2, [1.0, 2.0, 3.0, 7.0, 13.0, -4.0, 0.0, 0.0, 0.0], 100000000),
        "at-limit": (3, [1e4, 0.0, -1e4, 1e11, 0.0, 0.0, 1e11, 1e11, -1e11], 100000000),
    }
    for name, (system, floats, mhz) in textbook.items():
        seeds[name] = exact_seed(system, floats, mhz)
    for system in range(4):
        for name, value in [("zero", 0.0), ("negative", -7.0), ("nan", math.nan), ("inf", math.inf),
                            ("huge", 1e38), ("denormal", 1e-45)]:
            seeds[f"{name}-{system}"] = exact_seed(system, [value] * 9)
        seeds[f"equal-shifts-{system}"] = exact_seed(system, [1.0, 1.0, 1.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0])
        seeds[f"mhz-max-{system}"] = exact_seed(system, DEFAULTS[:9], mhz=2**63 - 1)
        seeds[f"mhz-zero-{system}"] = exact_seed(system, DEFAULTS[:9], mhz=0)
    return seeds


def main():
    os.makedirs(OUT_EXACT, exist_ok=True)
    for name, data in exact_seeds().items():
        with open(os.path.join(OUT_EXACT, name), "wb") as f:
            f.write(data)
    os.makedirs(OUT, exist_ok=True)
    seeds = {}
    for system in range(4):
        seeds[f"defaults-{system}"] = seed(system, DEFAULTS)
        seeds[f"broadened-{system}"] = seed(system, DEFAULTS[:10] + [100.0], pf=4, width=1600, height=1200)
        for name, value in [("zero", 0.0), ("negative", -7.0), ("nan", math.nan), ("inf", math.inf),
                            ("neginf", -math.inf), ("huge", 1e38), ("denormal", 1e-45)]:
            seeds[f"{name}-{system}"] = seed(system, [value] * 11)
        seeds[f"equal-shifts-{system}"] = seed(system, [1.0, 1.0, 6.0, 0.0] + DEFAULTS[4:])
        seeds[f"wide-scan-{system}"] = seed(system, DEFAULTS[:9] + [1e6, 10.0], width=64)
        seeds[f"zero-scan-{system}"] = seed(system, DEFAULTS[:9] + [0.0, 0.0])
        seeds[f"narrow-canvas-{system}"] = seed(system, DEFAULTS, width=100, height=64)
        seeds[f"mhz-max-{system}"] = seed(system, DEFAULTS, mhz=2**63 - 1)
        seeds[f"mhz-min-{system}"] = seed(system, DEFAULTS, mhz=-2**63)
        seeds[f"mhz-zero-{system}"] = seed(system, DEFAULTS, mhz=0)
    seeds["abx-reversed"] = seed(2, [1.0, 1.05, 6.0, 12.0, 10.0, -2.0, 13.0, 13.0, 12.0, 8.0, 10.0])
    seeds["wide-canvas"] = seed(3, DEFAULTS[:10] + [100.0], pf=5, width=8000, height=4000)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
