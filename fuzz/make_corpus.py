#!/usr/bin/env python3
"""Builds the seed corpora of the fuzz targets from the end-to-end cases.

fuzz/corpus/fuzz_compile/  the programs of the cases (program text; a program given as a file
                           with -f is taken from its file section)
fuzz/corpus/fuzz_regex/    the regular-expression constants of those programs, each with a flag
                           byte and, after a NUL, a line of the case's input as the subject
fuzz/corpus/fuzz_run/      program texts again: fuzz_run reads its input as the generator's
                           choices, and varied byte strings make varied first programs

Run it from anywhere after the cases change; it replaces the three folders. Files are named by
the SHA-1 of their content, as libFuzzer names what it adds.
"""
import hashlib
import pathlib
import re
import shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent
CASES = ROOT / "tests" / "e2e" / "cases"
CORPUS = ROOT / "fuzz" / "corpus"
MAX_FILES = 300
MAX_SIZE = 4096


def parse_cases(path):
    """Yields the cases of one .t file as {section name: text}."""
    case, section, lines = None, None, []

    def flush():
        if case is not None and section is not None:
            case[section] = "".join(lines)

    for line in path.read_text(encoding="utf-8", errors="surrogateescape").splitlines(True):
        if line.startswith("=== "):
            flush()
            if case is not None:
                yield case
            case, section, lines = {}, None, []
        elif line.startswith("--- ") and case is not None:
            flush()
            section, lines = line[4:].strip(), []
        elif section is not None:
            lines.append(line)
    flush()
    if case is not None:
        yield case


def programs_and_inputs():
    for path in sorted(CASES.glob("*.t")):
        for case in parse_cases(path):
            inputs = [v for k, v in case.items() if k.startswith("file ") or k == "stdin"]
            program = case.get("program")
            if program is not None:
                yield program.rstrip("\n"), inputs
                continue
            # A program read with -f: the file named after it in the arguments.
            args = case.get("args", "").splitlines()
            for i, a in enumerate(args[:-1]):
                if a == "-f" and "file " + args[i + 1] in case:
                    yield case["file " + args[i + 1]], inputs
                    break


REGEX = re.compile(r"(?<![\w)\]])\s*/((?:\\.|[^/\\\n])+)/")


STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def regex_constants(program):
    # String constants may hold slashes: take them out first.
    return [m.group(1) for m in REGEX.finditer(STRING.sub('""', program))]


def write(folder, items):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    seen = set()
    for data in items:
        if len(data) > MAX_SIZE or len(seen) >= MAX_FILES:
            continue
        name = hashlib.sha1(data).hexdigest()
        if name in seen:
            continue
        seen.add(name)
        (folder / name).write_bytes(data)
    return len(seen)


def main():
    def raw(text):
        return text.encode("utf-8", errors="surrogateescape")

    cases = list(programs_and_inputs())
    compile_items = [raw(p) for p, _ in cases]
    regex_items = []
    for program, inputs in cases:
        subjects = [line for text in inputs for line in text.splitlines()][:2] or ["abc"]
        for k, expression in enumerate(regex_constants(program)):
            flags = bytes([(len(regex_items) * 7) & 0xFF])
            regex_items.append(flags + raw(expression) + b"\0" + raw(subjects[k % len(subjects)]))
    run_items = [raw(p) for p, _ in cases[::2]]
    counts = (
        write(CORPUS / "fuzz_compile", compile_items),
        write(CORPUS / "fuzz_regex", regex_items),
        write(CORPUS / "fuzz_run", run_items),
    )
    print("fuzz_compile %d, fuzz_regex %d, fuzz_run %d seed files" % counts)


if __name__ == "__main__":
    main()
