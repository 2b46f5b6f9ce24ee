"""Checks the files that put Vesmarq on a desktop, with the desktop's own tools
where they are installed, and against each other: the desktop entry, the
AppStream description, the MIME package, the macOS bundle's document types
and the installed tree.

usage: check_packaging.py desktop  ENTRY MIME_XML
       check_packaging.py metainfo METAINFO ENTRY MIME_XML VERSION RELEASE_DATE SCREENSHOTS
       check_packaging.py mime     MIME_XML
       check_packaging.py plist    INFO_PLIST MIME_XML
       check_packaging.py install  BUILD_DIR APP_ID ICON_SIZES

Exits 0 when everything holds, 1 with one line per fault, 77 (skipped) when a
check's tool is missing.
"""
import configparser
import datetime
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SKIP = 77
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"


class Failure(Exception):
    pass


def require(tool):
    """The path of `tool`; skips the check when it is not installed."""
    path = shutil.which(tool)
    if path is None:
        print(f"{tool} is not installed: skipped (scripts/setup.sh installs it)")
        sys.exit(SKIP)
    return path


def run_quiet(command, env=None):
    """Runs `command`; any output or a non-zero status is a fault."""
    result = subprocess.run(command, capture_output=True, text=True, env=env)
    output = (result.stdout + result.stderr).strip()
    if result.returncode != 0 or output:
        raise Failure(f"{os.path.basename(command[0])} (status {result.returncode}): {output or 'no output'}")


def run_passing(command):
    """Runs `command`, which reports even success; only its status counts."""
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"{os.path.basename(command[0])} (status {result.returncode}): "
                      f"{(result.stdout + result.stderr).strip()}")


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def semicolon_list(value):
    return [item for item in value.split(";") if item]


def mime_types(mime_xml):
    """The package's types, each with its glob patterns."""
    root = ElementTree.parse(mime_xml).getroot()
    return {node.get("type"): [glob.get("pattern") for glob in node.iter(MIME_NS + "glob")]
            for node in root.iter(MIME_NS + "mime-type")}


def check_desktop(entry_path, mime_xml):
    run_quiet([require("desktop-file-validate"), entry_path])
    entry = desktop_entry(entry_path)
    app_id = os.path.basename(entry_path).removesuffix(".desktop")
    if entry.get("Icon") != app_id:
        raise Failure(f"Icon={entry.get('Icon')}: the icon is installed as {app_id}")
    if sorted(semicolon_list(entry.get("MimeType", ""))) != sorted(mime_types(mime_xml)):
        raise Failure(f"MimeType={entry.get('MimeType')} differs from the types of {mime_xml}")
    if entry.get("Exec", "").split()[:1] != ["vesmarq"] or "%f" not in entry.get("Exec", ""):
        raise Failure(f"Exec={entry.get('Exec')}: the program is vesmarq, given one file")


def check_metainfo(metainfo, entry_path, mime_xml, version, release_date, screenshots):
    run_passing([require("appstreamcli"), "validate", "--no-net", "--strict", metainfo])
    root = ElementTree.parse(metainfo).getroot()
    app_id = os.path.basename(entry_path).removesuffix(".desktop")
    if root.findtext("id") != app_id:
        raise Failure(f"id {root.findtext('id')} differs from the desktop entry's {app_id}")
    if root.findtext("launchable[@type='desktop-id']") != os.path.basename(entry_path):
        raise Failure("the launchable is not the desktop entry")
    releases = root.findall("releases/release")
    if not releases:
        raise Failure("no release")
    newest = releases[0]
    iso_date = datetime.datetime.strptime(release_date, "%B %d, %Y").date().isoformat()
    if (newest.get("version"), newest.get("date")) != (version, iso_date):
        raise Failure(f"newest release {newest.get('version')} of {newest.get('date')}, "
                      f"the project's is {version} of {iso_date}")
    provided = sorted(node.text for node in root.findall("provides/mediatype"))
    if provided != sorted(mime_types(mime_xml)):
        raise Failure(f"provides the media types {provided}, the MIME package defines {sorted(mime_types(mime_xml))}")
    exec_name = desktop_entry(entry_path).get("Exec", "").split()[0]
    if [node.text for node in root.findall("provides/binary")] != [exec_name]:
        raise Failure(f"provides a binary other than {exec_name}")
    # Each screenshot is published from the folder that holds it, at its size.
    for screenshot in root.findall("screenshots/screenshot"):
        if not screenshot.findtext("caption"):
            raise Failure("a screenshot has no caption")
        image = screenshot.find("image")
        local = os.path.join(screenshots, image.text.rsplit("/", 1)[-1])
        if not os.path.isfile(local):
            raise Failure(f"{image.text} is not in {screenshots}")
        if png_size(local) != (int(image.get("width")), int(image.get("height"))):
            raise Failure(f"{local} is {png_size(local)}, the description says {image.get('width')} x "
                          f"{image.get('height')}")


def build_mime_database(mime_xml, data_dir):
    """Builds a MIME database of `mime_xml` alone under `data_dir`/mime."""
    packages = os.path.join(data_dir, "mime", "packages")
    os.makedirs(packages, exist_ok=True)
    shutil.copy(mime_xml, os.path.join(packages, "vesmarq.xml"))
    # With the folder on the search path the tool reports only faults.
    env = dict(os.environ, XDG_DATA_DIRS=data_dir, XDG_DATA_HOME=data_dir)
    run_quiet([require("update-mime-database"), os.path.join(data_dir, "mime")], env=env)
    return os.path.join(data_dir, "mime")


def check_mime(mime_xml):
    if shutil.which("xmllint"):
        run_quiet(["xmllint", "--noout", mime_xml])
    expected = mime_types(mime_xml)
    with tempfile.TemporaryDirectory() as data_dir:
        mime = build_mime_database(mime_xml, data_dir)
        with open(os.path.join(mime, "types"), encoding="utf-8") as f:
            types = sorted(line.strip() for line in f if line.strip())
        if types != sorted(expected):
            raise Failure(f"update-mime-database kept the types {types} of {sorted(expected)}")
        with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
            globs = sorted(tuple(line.strip().split(":")[1:3]) for line in f if not line.startswith("#"))
        wanted = sorted((mime_type, pattern) for mime_type, patterns in expected.items() for pattern in patterns)
        if globs != wanted:
            raise Failure(f"update-mime-database kept the globs {globs} of {wanted}")
        with open(os.path.join(mime, "magic"), "rb") as f:
            magic = f.read()
        root = ElementTree.parse(mime_xml).getroot()
        for match in root.iter(MIME_NS + "match"):
            if match.get("value").encode() not in magic:
                raise Failure(f"update-mime-database dropped the magic {match.get('value')!r}")


def check_plist(info_plist, mime_xml):
    with open(info_plist, "rb") as f:
        plist = plistlib.load(f)
    declarations = plist.get("UTExportedTypeDeclarations", []) + plist.get("UTImportedTypeDeclarations", [])
    by_mime = {}
    for declaration in declarations:
        tags = declaration.get("UTTypeTagSpecification", {})
        for mime_type in tags.get("public.mime-type", []):
            by_mime[mime_type] = declaration
    opened = {uti for document in plist.get("CFBundleDocumentTypes", [])
              for uti in document.get("LSItemContentTypes", [])}
    for mime_type, patterns in mime_types(mime_xml).items():
        declaration = by_mime.get(mime_type)
        if declaration is None:
            raise Failure(f"{mime_type} has no type declaration")
        if declaration["UTTypeIdentifier"] not in opened:
            raise Failure(f"{mime_type} ({declaration['UTTypeIdentifier']}) is not a document type")
        extensions = sorted(declaration["UTTypeTagSpecification"].get("public.filename-extension", []))
        if extensions != sorted(pattern.removeprefix("*.") for pattern in patterns):
            raise Failure(f"{mime_type}: extensions {extensions}, the MIME package's globs {patterns}")


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def check_install(build_dir, app_id, icon_sizes):
    cmake = os.environ.get("CMAKE_COMMAND") or require("cmake")
    with tempfile.TemporaryDirectory() as destdir:
        result = subprocess.run([cmake, "--install", build_dir, "--prefix", "/usr"], capture_output=True,
                                text=True, env=dict(os.environ, DESTDIR=destdir))
        if result.returncode != 0:
            raise Failure(f"cmake --install failed: {result.stdout}{result.stderr}")
        root = os.path.join(destdir, "usr")
        share = os.path.join(root, "share")
        binary = os.path.join(root, "bin", "vesmarq")
        expected = [binary,
                    os.path.join(share, "applications", app_id + ".desktop"),
                    os.path.join(share, "metainfo", app_id + ".metainfo.xml"),
                    os.path.join(share, "mime", "packages", app_id + ".xml"),
                    os.path.join(share, "icons", "hicolor", "scalable", "apps", app_id + ".svg")]
        icons = {int(size): os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", app_id + ".png")
                 for size in icon_sizes.split(";")}
        missing = [path for path in expected + list(icons.values()) if not os.path.isfile(path)]
        if missing:
            raise Failure("not installed: " + ", ".join(os.path.relpath(path, destdir) for path in missing))
        if not os.access(binary, os.X_OK):
            raise Failure("the installed program is not executable")
        for size, path in icons.items():
            if png_size(path) != (size, size):
                raise Failure(f"{os.path.relpath(path, destdir)} is {png_size(path)}, not {size} x {size}")
        svg = ElementTree.parse(expected[-1]).getroot()
        if svg.tag != "{http://www.w3.org/2000/svg}svg":
            raise Failure("the scalable icon is not SVG")
        # The installed tree as a software centre reads it: the description,
        # its desktop entry and icon together.
        if shutil.which("appstreamcli"):
            run_passing(["appstreamcli", "validate-tree", "--no-net", "--strict", root])
        if shutil.which("update-mime-database"):
            with tempfile.TemporaryDirectory() as data_dir:
                build_mime_database(os.path.join(share, "mime", "packages", app_id + ".xml"), data_dir)


def main(argv):
    checks = {"desktop": (check_desktop, 2), "metainfo": (check_metainfo, 6), "mime": (check_mime, 1),
              "plist": (check_plist, 2), "install": (check_install, 3)}
    if len(argv) < 2 or argv[1] not in checks or len(argv) - 2 != checks[argv[1]][1]:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        checks[argv[1]][0](*argv[2:])
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
