#!/usr/bin/env python3
"""Writes the program's reference tables (data/ZEV_*.txt) from the game facts in data/game/.

    python3 scripts/gen_tables.py            rewrite data/ZEV_*.txt and data/game/tables.sha256
    python3 scripts/gen_tables.py --out DIR  write the tables into DIR instead
    python3 scripts/gen_tables.py --check    exit 1 when data/ differs from what would be written

The tables are comma-separated Windows-1252 text with CR LF line ends and no quoting (see
data/README.md), so display names lose their commas; a squadron tooltip is the last column
and keeps them. Text that Windows-1252 cannot hold is spelled with the nearest plain letters.
"""
import argparse
import csv
import hashlib
import os
import re
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "data", "game")
TABLES = ["ZEV_Aircraft.txt", "ZEV_Weapons.txt", "ZEV_Squadron.txt", "ZEV_Countries.txt",
          "ZEV_Maps.txt", "ZEV_DF.txt", "ZEV_Stationary.txt"]

# The chooser lists "name F" and the side within 40 characters, with a run of five blanks
# between them that ends the name in its caption.
MAX_NAME = 40 - len("Blue") - 5 - len(" F")

# Companion flights: the aircraft a carrier flight takes along (written by us).
COMPANIONS = {"TB_3_4M_34R_SPB": "I_16TYPE24DRONE"}

# Maps that real missions use and the game data's list lacks (named by us after their folder).
EXTRA_MAPS = [("Empty 1a", "Empty1a/load.ini"), ("Empty 2a", "Empty2a/load.ini")]

# Flag image keys where the game's country text differs from them.
FLAG_NAMES = {"Romania": "Romanian", "Slovakia": "Slovakian"}
# The US air forces share one squadron-table code: the plane frames offer nose art for it.
US_FORCES = {"us", "un", "um"}
ARMY_ORDER = {"Red": 0, "Blue": 1, "NoNe": 2}

# Letters outside Windows-1252 that do not decompose to one.
SPELLING = {"Ł": "L", "ł": "l", "х": "x", "і": "i", "ı": "i", "Đ": "D", "đ": "d"}


def read_tsv(name):
    with open(os.path.join(GAME, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def ansi(text):
    out = []
    for ch in text:
        try:
            ch.encode("cp1252")
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        plain = SPELLING.get(ch)
        if plain is None:
            plain = "".join(c for c in unicodedata.normalize("NFKD", ch) if not unicodedata.combining(c))
            try:
                plain.encode("cp1252")
            except UnicodeEncodeError:
                plain = "?"
        out.append(plain)
    return "".join(out)


def clean_name(text):
    """A display name as a table column: no commas, no "none", blanks collapsed."""
    text = ansi(text).replace(",", " ")
    text = re.sub(r"\s+", " ", text).strip()
    return text.replace("none", "None")


def aircraft_name(row):
    name = clean_name(row["display_name"])
    if len(name) > MAX_NAME:
        # Drop the year ("..., 1944", "..., March 1944") before anything else.
        name = clean_name(re.sub(r",\s*[A-Za-z]*\s*\d{4}(\.\d)?\s*$", "", row["display_name"]))
    return name


def skin_key(text, chars):
    for c in chars:
        text = text.replace(c, "")
    return text


def build_aircraft(aircraft):
    rows = [a for a in aircraft if a["side"] in ("red", "blue")]
    for a in rows:
        a["name"] = aircraft_name(a)
    # Red up to and including the YP-80, then Blue: the reader's side rule.
    yp80 = [a for a in rows if "YP-80" in a["name"].upper()]
    assert len(yp80) == 1 and yp80[0]["side"] == "red", "exactly one Red YP-80"
    key = lambda a: (a["name"].lower(), a["class"])
    red = sorted((a for a in rows if a["side"] == "red" and a is not yp80[0]), key=key)
    blue = sorted((a for a in rows if a["side"] == "blue"), key=key)
    ordered = red + yp80 + blue

    names = {}
    for a in ordered:
        lower = a["name"].lower()
        assert lower not in names, "display name twice: " + a["name"]
        assert not re.search(r" (Red|Blue)", a["name"]), a["name"]
        names[lower] = a
    classes = {a["class"].lower() for a in ordered}
    for a in ordered:
        assert a["name"].lower() not in classes or a["name"].lower() == a["class"].lower(), a["name"]
    return ordered


def aircraft_lines(ordered):
    lines = []
    for a in ordered:
        folder = ""
        if a["home_base_name"]:
            # The game names a skin folder after the aircraft's home-base name.
            own = skin_key(a["home_base_name"], "_-")
            if own.lower() != skin_key(a["class"], "_-.").lower():
                folder = own
        lines.append(",".join([
            "F" if a["flyable"] == "yes" else "A",
            a["name"],
            a["class"],
            ansi(folder),
            COMPANIONS.get(a["class"], ""),
            "*" if a["country"] == "us" else "",
        ]))
    return lines


def weapon_blocks(ordered, weapons):
    by_class = {}
    for w in weapons:
        by_class.setdefault(w["class"], []).append(w)
    blocks = []
    for a in ordered:
        cls = a["class"]
        loads = []
        for w in sorted(by_class.get(cls, []), key=lambda w: int(w["order"])):
            code = w["code"]
            if code in ("default", "none"):
                continue  # the reader adds both itself
            assert "," not in code and "none" not in code, code
            loads.append((clean_name(w["display_name"]) or code, code))
        block = ["Standard load (%s),default" % cls] + ["%s,%s" % load for load in unique_names(loads)]
        blocks.append((cls, block))
    return order_blocks(blocks)


def unique_names(loads):
    """A load-out is chosen by its name: where the game's texts name two alike (or like one
    the program adds), each such name gets its code in brackets."""
    taken = {"Default", "Empty (No Ammo)"}
    seen = {}
    for name, _ in loads:
        seen[name] = seen.get(name, 0) + 1
    out = [("%s (%s)" % (name, code) if seen[name] > 1 or name in taken else name, code)
           for name, code in loads]
    names = [name for name, _ in out]
    assert len(set(names)) == len(names) and not taken & set(names), names
    return out


def keep_order_except(items, after):
    """items in their order, except that every item of after[x] comes after x."""
    position = {item: i for i, item in enumerate(items)}
    needs = {item: 0 for item in items}
    for item in items:
        for later in after[item]:
            needs[later] += 1
    ready = [item for item in items if needs[item] == 0]
    ordered = []
    while ready:
        item = ready.pop(0)
        ordered.append(item)
        for later in after[item]:
            needs[later] -= 1
            if needs[later] == 0:
                ready.append(later)
        ready.sort(key=position.get)
    assert len(ordered) == len(items), "the order rules contradict each other"
    return ordered


def order_blocks(blocks):
    """An aircraft takes the first line that holds its class: every block holding another
    class's name must come after that class's own block."""
    text = {cls: "\n".join(block) for cls, block in blocks}
    after = {cls: [other for other, body in text.items() if other != cls and cls in body] for cls in text}
    lines = []
    for cls in keep_order_except([c for c, _ in blocks], after):
        lines += dict(blocks)[cls] + ["none"]
    check_weapon_keys(lines, [c for c, _ in blocks])
    return lines


def check_weapon_keys(lines, classes):
    for cls in classes:
        first = next(l for l in lines if cls in l)
        assert first == "Standard load (%s),default" % cls, cls


def contained_after(codes):
    """The codes in their order, except that a code that is part of another comes after it."""
    return keep_order_except(codes, {outer: [inner for inner in codes if inner != outer and inner in outer]
                                     for outer in codes})


def undo_cyrillic(text):
    """Some regiment texts were stored as Windows-1252 bytes read as Windows-1251: "1иre"
    is "1ère". Letters of the main Cyrillic block are turned back."""
    out = []
    for ch in text:
        if "\u0400" <= ch <= "\u045f" and ch != "\u0456":
            try:
                ch = ch.encode("cp1251").decode("cp1252")
            except UnicodeError:
                pass
        out.append(ch)
    return "".join(out)


def tooltip(reg):
    for text in (reg["description"], reg["display_name"]):
        if text and "<none>" not in text:
            return re.sub(r"\s+", " ", ansi(undo_cyrillic(text))).strip()
    return ""


def countries(air_forces, regiments):
    forces = sorted((f for f in air_forces),
                    key=lambda f: (ARMY_ORDER[f["army"]], FLAG_NAMES.get(f["game_name"], f["game_name"])))
    out = []
    for f in forces:
        out.append({
            "key": f["air_force"],
            "code": "usa" if f["air_force"] in US_FORCES else f["air_force"],
            "name": FLAG_NAMES.get(f["game_name"], f["game_name"]),
            "army": {"Red": "red", "Blue": "blue"}.get(f["army"], "z"),
        })
    return out + add_on_countries(air_forces, regiments, out)


def add_on_countries(air_forces, regiments, stock):
    """The air forces that add-ons bring, after the stock ones so that stock regiments are
    found first. Their side is their regiments' side; their name the text of their default
    regiment (its short name, else its description), which always names the air force."""
    known = {f["air_force"] for f in air_forces}
    forces = {}
    for r in regiments:
        if r["air_force"] in known:
            continue
        force = forces.setdefault(r["air_force"], {"armies": set(), "name": ""})
        force["armies"].add(r["army"])
        if r["code"] == r["default_prefix"]:
            for text in (r["display_name"], r["description"]):
                text = re.sub(r"\s*-?\s*<none>\s*$", "", text)
                if text and not force["name"]:
                    force["name"] = clean_name(text)
    out = []
    for key, force in forces.items():
        assert len(force["armies"]) == 1 and force["name"], key
        army = force["armies"].pop()
        out.append({"key": key, "code": key, "name": force["name"], "army": army.lower()})
    out.sort(key=lambda f: (ARMY_ORDER[f["army"].capitalize()], f["name"].lower()))
    # The chooser finds a country by its name or its code, letter case ignored.
    words = {w.lower() for f in stock for w in (f["name"], f["code"])}
    for f in out:
        assert f["code"] not in words and f["name"].lower() not in words, f["key"]
        words |= {f["code"], f["name"].lower()}
    return out


def squadron_lines(forces, regiments):
    by_force = {}
    for r in regiments:
        by_force.setdefault(r["air_force"], []).append(r)
    lines = []
    for f in forces:
        regs = {r["code"]: r for r in by_force.get(f["key"], [])}
        codes = sorted(regs, key=lambda c: (c.lower(), c))
        for code in contained_after(codes):
            assert "," not in code
            lines.append(",".join([f["code"], f["name"], code, f["army"], "", tooltip(regs[code])]))
    return lines


def map_lines(maps):
    rows = [(clean_name(m["display_name"]) or m["loader"], m["loader"]) for m in maps]
    known = {loader.lower() for _, loader in rows}
    rows += [m for m in EXTRA_MAPS if m[1].lower() not in known]
    return ["%s,%s" % row for row in rows]


def dogfight_lines(ordered):
    lines = []
    seen = set()
    for a in ordered:
        name = a["home_base_name"]
        if not name:
            continue
        assert name.lower() not in seen and "," not in name, name
        seen.add(name.lower())
        # A home base's default set: the flyable aircraft of the stock game.
        default = a["flyable"] == "yes" and a["origin"] == "4.10.1m"
        lines.append(",".join(["" if default else "F", a["name"], name]))
    return lines


def stationary_lines(ordered, stationary):
    """Names of parked aircraft that are not an aircraft class, with the class they stand for:
    the game's own parked types ("*": the name written when that aircraft is parked) and the
    aircraft's home-base names, which mission generators write there too."""
    classes = {a["class"].lower(): a["class"] for a in ordered}
    own = {}
    for row in stationary:
        name = row["stationary_class"].split("$", 1)[1]
        own[name.lower()] = (name, classes.get(row["air_class"].lower()))
    lines = []
    for lower, (name, cls) in sorted(own.items()):
        # A type named after an aircraft class is that class, as it is everywhere else.
        if cls and lower not in classes:
            written = cls.lower() not in own
            lines.append(",".join([name, cls, "*" if written else ""]))
    for a in ordered:
        name = a["home_base_name"]
        if name and name.lower() not in classes and name.lower() not in own:
            assert "," not in name, name
            lines.append(",".join([name, a["class"], ""]))
    return lines


def generate():
    aircraft = read_tsv("aircraft.tsv")
    ordered = build_aircraft(aircraft)
    regiments = read_tsv("regiments.tsv")
    forces = countries(read_tsv("air_forces.tsv"), regiments)
    tables = {
        "ZEV_Aircraft.txt": aircraft_lines(ordered),
        "ZEV_Weapons.txt": weapon_blocks(ordered, read_tsv("weapons.tsv")),
        "ZEV_Squadron.txt": squadron_lines(forces, regiments),
        "ZEV_Countries.txt": ["%s,%s,%s,%s" % (f["code"], f["name"], f["army"], f["key"]) for f in forces],
        "ZEV_Maps.txt": map_lines(read_tsv("maps.tsv")),
        "ZEV_DF.txt": dogfight_lines(ordered),
        "ZEV_Stationary.txt": stationary_lines(ordered, read_tsv("stationary_planes.tsv")),
    }
    return {name: "".join(l + "\r\n" for l in lines).encode("cp1252") for name, lines in tables.items()}


def checksums(tables):
    return "".join("%s  %s\n" % (hashlib.sha256(tables[name]).hexdigest(), name) for name in TABLES)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(ROOT, "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    tables = generate()
    if args.check:
        differ = []
        for name, data in tables.items():
            path = os.path.join(ROOT, "data", name)
            if not os.path.exists(path) or open(path, "rb").read() != data:
                differ.append(name)
        sums = os.path.join(GAME, "tables.sha256")
        if not os.path.exists(sums) or open(sums, encoding="ascii").read() != checksums(tables):
            differ.append("game/tables.sha256")
        for name in differ:
            print("differs from the generator's output: data/" + name)
        return 1 if differ else 0
    os.makedirs(args.out, exist_ok=True)
    for name, data in tables.items():
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    if os.path.abspath(args.out) == os.path.join(ROOT, "data"):
        with open(os.path.join(GAME, "tables.sha256"), "w", encoding="ascii", newline="\n") as f:
            f.write(checksums(tables))
    return 0


if __name__ == "__main__":
    sys.exit(main())
