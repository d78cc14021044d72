#!/usr/bin/env python3
"""Fails when a file under src/ includes what its folder must not know (docs/architecture.md)."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
DEVICE_LIBRARY = re.compile(r"SDL|sqlite3|curl/|spdlog/")


def allowed_folders():
    """Maps each folder to those that it may include."""
    names = re.search(r"set\(game_folders([^)]*)", (SRC / "CMakeLists.txt").read_text())[1].split()
    order = ["engine"] + [f"game/{name}" for name in names]
    allowed = {folder: order[: place + 1] for place, folder in enumerate(order)}
    return allowed | {"platform": ["engine", "platform"]}


def folder_of(path):
    parts = Path(path).parts
    return "/".join(parts[: 2 if parts[0] == "game" else 1])


def faults_of(file, allowed):
    name = file.relative_to(SRC)
    folder = folder_of(name)
    if folder not in allowed:
        yield f"src/{name}: {folder} has no place in the folder order"
        return
    for number, line in enumerate(file.read_text().splitlines(), start=1):
        if not (include := INCLUDE.match(line)):
            continue
        quote, header = include.groups()
        is_ours = (SRC / header).is_file() and ".." not in header
        if DEVICE_LIBRARY.match(header) and folder != "platform":
            yield f"src/{name}:{number}: only platform may include {header}"
        elif is_ours and folder_of(header) not in allowed[folder]:
            yield f"src/{name}:{number}: {folder} may not include {header}"
        elif not is_ours and (quote == '"' or ".." in header):
            yield f"src/{name}:{number}: {header} is not a path from src/"


def main():
    allowed = allowed_folders()
    # What lies directly in src/ puts the folders together, and may include them all.
    files = sorted(file for file in SRC.glob("*/**/*") if file.suffix in (".cpp", ".h"))
    faults = [fault for file in files for fault in faults_of(file, allowed)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
