"""Finds the co_await expressions that GCC 12 compiles wrongly.

A capturing lambda or a braced aggregate made inside the awaited expression is destroyed twice. Such a value goes into a
variable first.
"""

import re
import sys
from pathlib import Path

TEXTS_AND_COMMENTS = re.compile(r'''R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'|//[^\n]*''', re.S)
LAMBDA_WITHOUT_CAPTURES = re.compile(r"[(,]\s*\[\]\s*(\([^()]*\))?\s*$")


def makes_braced_value(code, start):
    depth = 0
    for position in range(start, len(code)):
        character = code[position]
        if character == "{":
            return not LAMBDA_WITHOUT_CAPTURES.search(code, start, position)
        depth += (character == "(") - (character == ")")
        if depth < 0 or character in ";}":
            break
    return False


def mistakes(file):
    code = TEXTS_AND_COMMENTS.sub(lambda text: "\n" * text[0].count("\n"), file.read_text(encoding="utf-8"))
    for wait in re.finditer(r"(?<!operator )\bco_await\b", code):
        if makes_braced_value(code, wait.end()):
            line = code.count("\n", 0, wait.start()) + 1
            yield f"{file}:{line}: error: make the lambda or braced value in a statement before the co_await"


if __name__ == "__main__":
    files = [file for folder in sys.argv[1:] for kind in ("*.h", "*.cpp") for file in sorted(Path(folder).rglob(kind))]
    sys.exit("\n".join(mistake for file in files for mistake in mistakes(file)) or None)
