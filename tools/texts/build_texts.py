"""Turns the texts.json files of all features into their TextIds.h, QML's id table and the packed interface tables.

An entry is "Name": {"id": 3, "en": ..., "ru": ..., "kk": ..., "ar": ...}. An id that is a text, such as "advice1",
goes into the tables only.
"""

import json
import sys
from pathlib import Path

LANGUAGES = ("en", "ru", "kk", "ar")
TABLE_FOLDER = "Data/Books/Interface"


def write_if_changed(path, text):
    """An untouched header keeps its time, so that one new text rebuilds one feature."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def header(entries):
    ids = "".join(f"inline constexpr int {name} = {entry['id']};\n"
                  for name, entry in entries.items() if isinstance(entry["id"], int))
    return f"// Generated from texts.json.\n#pragma once\n\nnamespace movra::TextId {{\n\n{ids}\n}}\n"


def main(sources, generated, share):
    register, places, mistakes = {}, {}, []
    for file in sorted(sources.rglob("texts.json")):
        place = file.relative_to(sources)
        try:
            entries = json.loads(file.read_text(encoding="utf-8"))
        except ValueError as error:
            sys.exit(f"{place}: error: {error}")
        for name, entry in entries.items():
            mistakes += [f'{place}: error: {name} lacks "{key}"' for key in ("id", *LANGUAGES) if entry.get(key, "") == ""]
            for claim in (f"name {name}", f"id {entry.setdefault('id', name)}"):
                if claim in places:
                    mistakes.append(f"{place}: error: the {claim} of {name} is taken by {places[claim]}")
                places[claim] = f"{name} in {place}"
        register.update(entries)
        write_if_changed(generated / place.with_name("TextIds.h"), header(entries))
    if mistakes:
        sys.exit("\n".join(mistakes))

    ids = {name: entry["id"] for name, entry in register.items() if isinstance(entry["id"], int)}
    write_if_changed(share / "text-ids.json", json.dumps(ids))
    for language in LANGUAGES:
        table = {"Interface": {str(entry["id"]): entry[language] for entry in register.values()}}
        write_if_changed(share / TABLE_FOLDER / f"{language}.json", json.dumps(table, ensure_ascii=False, indent=1))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
