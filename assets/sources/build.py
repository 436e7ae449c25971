#!/usr/bin/env python3
"""Rebuilds the built-in pack in assets/ from its sources (run through scripts/build-content).

Reads sources/pack.json (how each built file is made) and catalogue.json (what the game
offers), checks that the two agree, then:
  1. runs the generators, writing their SVGs into a scratch folder;
  2. compiles every picture with numbloom-picture (in parallel), with the painted image of
     a special picture either from the compiler (--painted: the source itself) or, for a
     "shaded" recipe, rendered from the generator's shaded twin of the same geometry;
  3. renders the link-tile pictures and more-games icons;
  4. synthesises the sound effects;
  5. runs `numbloom-picture check` on every picture it wrote.
Outputs are the same on every run for the same sources and tools.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folders free of __pycache__

SOURCES = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(SOURCES)
sys.path.insert(0, os.path.join(SOURCES, "generators"))

import birds  # noqa: E402
import flowers  # noqa: E402
import glass  # noqa: E402
import holidays  # noqa: E402
import insects  # noqa: E402
import mandala  # noqa: E402
import patterns  # noqa: E402
import sea  # noqa: E402
import sounds  # noqa: E402
import space  # noqa: E402
import tiles  # noqa: E402

GENERATORS = {"mandala": mandala, "glass": glass, "patterns": patterns, "tiles": tiles,
              "sea": sea, "birds": birds, "flowers": flowers, "space": space,
              "insects": insects, "holidays": holidays}


class BuildError(Exception):
    pass


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def catalogue_files(catalogue):
    """The resource paths of every picture and image that the catalogue names."""
    pictures, images = [], []
    for category in catalogue["CategoriesList"]:
        for entry in category["coloringImage"]:
            if entry.get("Ads", False):
                images.append(entry["AdsImage"])
                continue
            special = category.get("isSpecial", False) or entry.get("isSpecial", False)
            folder = "Special" if special else category["CategoryName"]
            pictures.append(f"{folder}/{entry['FilePath']}")
            if special:
                images.append(entry["SpecialImage"])
    images += [game["Icon"] for game in catalogue.get("MoreGames", [])]
    return pictures, images


def check_agreement(pack, catalogue):
    """Fails unless pack.json builds exactly the pictures and images the catalogue names."""
    pictures, images = catalogue_files(catalogue)
    built_pictures = [p["out"] for p in pack["pictures"]]
    built_images = [p["painted"] for p in pack["pictures"] if "painted" in p]
    built_images += [i["out"] for i in pack["images"]]
    problems = []
    for path in pictures:
        if path not in built_pictures:
            problems.append(f"catalogue names picture {path}, which pack.json does not build")
    for path in built_pictures:
        if path not in pictures:
            problems.append(f"pack.json builds picture {path}, which the catalogue does not name")
    for path in images:
        if path not in built_images:
            problems.append(f"catalogue names image {path}, which pack.json does not build")
    for path in set(built_pictures + built_images):
        if (built_pictures + built_images).count(path) > 1:
            problems.append(f"pack.json builds {path} more than once")
    if problems:
        raise BuildError("\n".join(sorted(set(problems))))


def source_svgs(recipe, scratch):
    """The SVG to compile and, for a shaded recipe, the SVG of its painted image."""
    if "svg" in recipe:
        return os.path.join(SOURCES, recipe["svg"]), None
    canvas = GENERATORS[recipe["generator"]].make(**recipe.get("args", {}))
    flat = os.path.join(scratch, recipe["out"] + ".svg")
    os.makedirs(os.path.dirname(flat), exist_ok=True)
    canvas.save(flat)
    shaded = None
    if recipe.get("shaded", False):
        shaded = os.path.join(scratch, recipe["out"] + ".shaded.svg")
        canvas.save(shaded, shaded=True)
    return flat, shaded


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise BuildError(f"{' '.join(command)}: {result.stderr.strip() or 'failed'}")
    return result.stdout


def picture_size(tool, path):
    info = json.loads(run([tool, "inspect", path]))
    return info["imageWidth"], info["imageHeight"]


def compile_options(pack, recipe):
    """The recipe's compile options over the pack's defaults for its kind of source: "drawn"
    for an SVG file, the generator's own name when the pack gives options for it, else
    "generated"."""
    defaults = pack.get("options", {})
    kind = "drawn" if "svg" in recipe else recipe["generator"]
    if kind not in defaults and "svg" not in recipe:
        kind = "generated"
    options = dict(defaults.get(kind, {}))
    options.update({k: recipe[k] for k in ("colors", "minRegion", "outline") if k in recipe})
    return options


def build_picture(tool, pack, recipe, scratch):
    flat, shaded = source_svgs(recipe, scratch)
    out = os.path.join(ASSETS, recipe["out"])
    os.makedirs(os.path.dirname(out), exist_ok=True)
    command = [tool, "compile", flat, "-o", out]
    options = compile_options(pack, recipe)
    for option, flag in (("colors", "--colors"), ("minRegion", "--min-region"),
                         ("outline", "--outline")):
        if option in options:
            command += [flag, str(options[option])]
    painted = os.path.join(ASSETS, recipe["painted"]) if "painted" in recipe else None
    if painted:
        os.makedirs(os.path.dirname(painted), exist_ok=True)
        if not shaded:
            command += ["--painted", painted]
    summary = run(command).strip().splitlines()
    if painted and shaded:
        width, height = picture_size(tool, out)
        run(["rsvg-convert", "-w", str(width), "-h", str(height), shaded, "-o", painted])
    # The compiler's summary line starts with the output path; name the picture instead.
    detail = summary[-1].split(": ", 1)[-1] if summary else ""
    return f"{recipe['out']}: {detail}"


def build_image(recipe, scratch):
    svg = os.path.join(scratch, recipe["out"] + ".svg")
    os.makedirs(os.path.dirname(svg), exist_ok=True)
    GENERATORS[recipe["generator"]].make(**recipe.get("args", {})).save(svg)
    out = os.path.join(ASSETS, recipe["out"])
    os.makedirs(os.path.dirname(out), exist_ok=True)
    run(["rsvg-convert", svg, "-o", out])
    return recipe["out"]


def build_sound(recipe):
    out = os.path.join(ASSETS, recipe["out"])
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sounds.write(recipe["kind"], out)
    return recipe["out"]


def stale_files(pack):
    """Files in the built folders that no recipe makes any more."""
    made = {p["out"] for p in pack["pictures"]}
    made |= {p["painted"] for p in pack["pictures"] if "painted" in p}
    made |= {i["out"] for i in pack["images"]} | {s["out"] for s in pack["sounds"]}
    folders = {path.split("/")[0] for path in made}
    stale = []
    for folder in sorted(folders):
        for root, _, files in os.walk(os.path.join(ASSETS, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(root, name), ASSETS).replace(os.sep, "/")
                if rel not in made:
                    stale.append(rel)
    return stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True, help="the numbloom-picture executable")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--only", default="", help="build only outputs containing this text")
    parser.add_argument("--keep-svg", metavar="DIR", help="keep the generated SVGs in DIR")
    args = parser.parse_args()

    if shutil.which("rsvg-convert") is None:
        raise BuildError("rsvg-convert is missing (Debian package librsvg2-bin)")
    pack = load_json(os.path.join(SOURCES, "pack.json"))
    catalogue = load_json(os.path.join(ASSETS, "catalogue.json"))
    check_agreement(pack, catalogue)

    def wanted(recipe):
        return args.only in recipe["out"]

    scratch = args.keep_svg or tempfile.mkdtemp(prefix="numbloom-content-")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = [pool.submit(build_picture, args.tool, pack, r, scratch)
                    for r in pack["pictures"] if wanted(r)]
            jobs += [pool.submit(build_image, r, scratch) for r in pack["images"] if wanted(r)]
            jobs += [pool.submit(build_sound, r) for r in pack["sounds"] if wanted(r)]
            for job in jobs:
                print(f"build-content: {job.result()}", flush=True)
    finally:
        if not args.keep_svg:
            shutil.rmtree(scratch, ignore_errors=True)

    broken = []
    for recipe in pack["pictures"]:
        if wanted(recipe):
            path = os.path.join(ASSETS, recipe["out"])
            result = subprocess.run([args.tool, "check", path], capture_output=True, text=True)
            if result.returncode != 0:
                broken.append(f"{recipe['out']}: {result.stdout.strip() or result.stderr.strip()}")
    if broken:
        raise BuildError("pictures that fail check:\n" + "\n".join(broken))
    for path in stale_files(pack):
        print(f"build-content: warning: {path} is not made by any recipe", file=sys.stderr)
    print("build-content: done")


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        print(f"build-content: {error}", file=sys.stderr)
        sys.exit(1)
