#!/usr/bin/env python3
"""tidy.py BUILD_FOLDER [PATH...]: runs clang-tidy on all sources, or on those under the paths.

Nearly all of clang-tidy's time goes into the libraries' headers, so many files are checked as one
translation unit. A file is skipped when neither it nor a header of ours that it includes has
changed since it passed.
"""

import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / ".clang-tidy"
CODE_FOLDERS = [ROOT / "src", ROOT / "tests", ROOT / "tools"]
JOBS = len(os.sched_getaffinity(0))
SMALLEST_BATCH = 8

HEADER_FLAG = re.compile(r"""(?<= )(?:-isystem |-I|-D)(?:\\.|"(?:\\.|[^"])*"|\S)+""")
OWN_INCLUDE = re.compile(r'^#include "(.+)"', re.MULTILINE)
# In formatted code, all that a file declares outside of classes and functions starts a line.
# The overloads of ReadJson never clash.
DECLARED_NAME = re.compile(
    r"^(?:struct|class|enum class|enum) (\w+)"
    r"|^using (\w+) ="
    r"|^(?!using |namespace )\w[^(={\n]*?[ &*](?!ReadJson)(\w+) ?[(={;\[]",
    re.MULTILINE,
)
COMPILE_ERROR = "[clang-diagnostic-error]"


class Tidy:
    def __init__(self, build):
        commands = json.loads((build / "compile_commands.json").read_text())
        ours = [entry for entry in commands if is_under(Path(entry["file"]), CODE_FOLDERS)]
        self.files = sorted({Path(entry["file"]) for entry in ours})
        # One set of flags for all lets any two files share a batch.
        flags = {flag for entry in ours for flag in HEADER_FLAG.findall(entry["command"])}
        self.flags = " ".join(sorted(flags - {"-DNDEBUG"}))
        self.passes = build / "tidy"
        self.passes.mkdir(exist_ok=True)

    def stamp(self, file):
        """The file that exists once `file` has passed as it is now."""
        digest = hashlib.sha256(f"{file} {self.flags}".encode())
        for path in [CONFIG, *sorted(with_headers(file))]:
            digest.update(text_of(path).encode())
        return self.passes / digest.hexdigest()

    def run(self, batch):
        with tempfile.TemporaryDirectory() as folder:
            unit = Path(folder) / "batch.cpp"
            unit.write_text("".join(f'#include "{file}"  // NOLINT\n' for file in batch))
            command = f"clang++-19 -std=c++20 -w {self.flags} -c {unit}"
            entry = {"directory": folder, "file": str(unit), "command": command}
            unit.with_name("compile_commands.json").write_text(json.dumps([entry]))
            own_code = "|".join(re.escape(f"{path}/") for path in CODE_FOLDERS)
            options = ["--quiet", f"--config-file={CONFIG}", f"--header-filter=^({own_code})"]
            return subprocess.run(["clang-tidy-19", *options, unit], capture_output=True, text=True)

    def findings(self, batch):
        result = self.run(batch)
        if result.returncode == 0:
            for file in batch:
                self.stamp(file).touch()
            return []
        if COMPILE_ERROR in result.stdout and len(batch) > 1:
            # Names have clashed after all.
            suspects = [file for file in batch if f"{file}:" in result.stdout]
            if len(suspects) in (0, len(batch)):
                suspects = batch[::2]
            others = [file for file in batch if file not in suspects]
            return self.findings(suspects) + self.findings(others)
        return re.split(r"^(?=\S+: error: )", result.stdout or result.stderr, flags=re.MULTILINE)


def is_under(file, folders):
    return any(file.is_relative_to(folder) for folder in folders)


@functools.cache
def text_of(path):
    return path.read_text()


@functools.cache
def with_headers(file):
    folders = [file.parent, ROOT, *CODE_FOLDERS]
    paths = [folder / name for name in OWN_INCLUDE.findall(text_of(file)) for folder in folders]
    return frozenset({file}).union(*(with_headers(path) for path in paths if path.is_file()))


def batches_of(files):
    """Keeps neighbours together, since they share headers, unless they declare the same name."""
    size = max(SMALLEST_BATCH, -(-len(files) // JOBS))
    batches = []
    for file in files:
        names = {"".join(name) for name in DECLARED_NAME.findall(text_of(file))}
        fitting = (each for each in batches if len(each[0]) < size and each[1].isdisjoint(names))
        if not (batch := next(fitting, None)):
            batches.append(batch := ([], set()))
        batch[0].append(file)
        batch[1].update(names)
    return [members for members, _ in batches]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tidy = Tidy(Path(sys.argv[1]))
    wanted = [Path(path).resolve() for path in sys.argv[2:]] or CODE_FOLDERS
    files = [file for file in tidy.files if is_under(file, wanted)]
    changed = [file for file in files if not tidy.stamp(file).exists()]
    print(f"Checking {len(changed)} of {len(files)} files.", flush=True)
    with ThreadPoolExecutor(JOBS) as pool:
        findings = {each for some in pool.map(tidy.findings, batches_of(changed)) for each in some}
    sys.exit("".join(sorted(findings)) if findings else None)


if __name__ == "__main__":
    main()
