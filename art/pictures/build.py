"""Makes the pictures in assets/. A name is a section ("kits") or one item of it ("kits/hoops")."""
import importlib

SECTIONS = ["fonts", "kits", "balls", "avatars", "menu", "icons", "numbers", "effects", "ui"]


def build(names):
    wanted = {}
    for name in names:
        section, _, item = name.partition("/")
        if section not in SECTIONS:
            raise SystemExit(f"pictures: no section {section!r}; sections: {', '.join(SECTIONS)}")
        wanted.setdefault(section, []).append(item) if item else wanted.setdefault(section, [])
    for section in SECTIONS:
        if names and section not in wanted:
            continue
        print(f"pictures: {section}")
        importlib.import_module(f"pictures.{section}").build(wanted.get(section, []))
