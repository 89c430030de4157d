#!/usr/bin/env python3
"""Builds the Windows installer with wixl from the WiX source and the staged game:

   windows_msi.py MSI WXS STAGE VERSION ICON

STAGE is the folder windows_stage.py filled; the source names its files as sotnelov/NAME.

wixl 0.101 writes its tables in no code page and drops every string that does not fit in
ASCII: the product's name, the publisher, «ПРОЧТИ.txt», the shortcut «Сотнелов». So the
database gets code page 1251 afterwards and those strings are written again, as the source
gives them, and so are the SHORT|long names that wixl writes without their short half. A Russian
text in the source that this script does not know where to put stops the build, rather than
leaving a hole in the installer.

wixl also ignores MajorUpgrade's AllowSameVersionUpgrades: its upgrade row finds only versions
below this one, so a rebuild of the same version, which gets a new product code, would install
beside the old build and leave two entries in the list of programs. The row is written again
to include this version itself; the row that refuses a downgrade stays as wixl writes it.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

WIX = "{http://schemas.microsoft.com/wix/2006/wi}"
CODE_PAGE = 1251
# Where wixl keeps the texts of an element's attributes: attribute -> (table, column, key column,
# key; None for the element's Id).
PLACES = {
    "Product": {"Name": ("Property", "Value", "Property", "ProductName"),
                "Manufacturer": ("Property", "Value", "Property", "Manufacturer")},
    "Property": {"Value": ("Property", "Value", "Property", None)},
    "File": {"Name": ("File", "FileName", "File", None)},
    "Shortcut": {"Name": ("Shortcut", "Name", "Shortcut", None),
                 "Description": ("Shortcut", "Description", "Shortcut", None)},
    "Feature": {"Title": ("Feature", "Title", "Feature", None),
                "Description": ("Feature", "Description", "Feature", None)},
    "MajorUpgrade": {"DowngradeErrorMessage": ("LaunchCondition", "Description", "Condition",
                                               "NOT WIX_DOWNGRADE_DETECTED")},
}
# The Upgrade row of MajorUpgrade: msidbUpgradeAttributesMigrateFeatures (1), as wixl writes it,
# and msidbUpgradeAttributesVersionMaxInclusive (512), so that the same version is replaced too.
UPGRADE_ATTRIBUTES = 1 | 512
# The summary's texts keep their letters: wixl writes them in the package's SummaryCodepage.
SUMMARY = {"Package"}
# Attributes that name files to read while building, which no table keeps.
BUILD_ONLY = {"Source", "SourceFile"}


def russian_texts(wxs):
    """(table, column, key column, key, value) for every attribute outside ASCII in the source."""
    for element in ElementTree.parse(wxs).iter():
        tag = element.tag.replace(WIX, "")
        for attribute, value in element.attrib.items():
            # wixl also ignores ShortName: a name with one is written again as SHORT|long.
            short_named = attribute == "Name" and element.get("ShortName")
            if (value.isascii() and not short_named) or tag in SUMMARY or attribute in BUILD_ONLY:
                continue
            place = PLACES.get(tag, {}).get(attribute)
            if place is None:
                sys.exit(f"windows_msi.py: wixl would drop {tag} {attribute}=\"{value}\"; "
                         "say in PLACES where its table keeps it")
            table, column, key_column, key = place
            if "'" in value:
                sys.exit(f"windows_msi.py: a quote in {tag} {attribute}=\"{value}\"")
            # A file or shortcut name that is no 8.3 name needs a short one beside it.
            if attribute == "Name" and tag in ("File", "Shortcut"):
                short = element.get("ShortName")
                if not short:
                    sys.exit(f"windows_msi.py: {tag} \"{value}\" needs a ShortName")
                value = f"{short}|{value}"
            yield table, column, key_column, key or element.get("Id"), value


def exported(msi, table):
    return subprocess.run(["msiinfo", "export", msi, table], check=True, capture_output=True,
                          text=True).stdout


def upgrade_rows(msi):
    """The Upgrade table's rows, as (UpgradeCode, VersionMin, VersionMax, Language, Attributes,
    Remove, ActionProperty)."""
    return sorted(tuple(line.split("\t")) for line in exported(msi, "Upgrade").splitlines()[3:])


def same_version_upgrade(msi, version):
    """The queries that let the product replace any earlier build of its own version, and the
    upgrade code."""
    rows = [row for row in upgrade_rows(msi) if row[6] == "WIX_UPGRADE_DETECTED"]
    if len(rows) != 1 or rows[0][1:6] != ("", version, "", "1", ""):
        sys.exit(f"windows_msi.py: wixl wrote the upgrade row as {rows}, not as this script "
                 "expects")
    code = rows[0][0]
    return ["DELETE FROM `Upgrade` WHERE `ActionProperty`='WIX_UPGRADE_DETECTED'",
            f"INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) "
            f"VALUES ('{code}', '{version}', {UPGRADE_ATTRIBUTES}, 'WIX_UPGRADE_DETECTED')"], code


def main(msi, wxs, stage, version, icon):
    with tempfile.TemporaryDirectory() as work:
        # wixl reads the files relative to the source's folder and takes no absolute paths.
        shutil.copytree(stage, os.path.join(work, "sotnelov"))
        shutil.copyfile(icon, os.path.join(work, "sotnelov.ico"))
        shutil.copyfile(wxs, os.path.join(work, "sotnelov.wxs"))
        partial = os.path.join(work, "sotnelov.msi")
        subprocess.run(["wixl", "-a", "x64", "-D", f"Version={version}", "-o", partial,
                        "sotnelov.wxs"], cwd=work, check=True, stderr=subprocess.PIPE)
        code_page = os.path.join(work, "_ForceCodepage.idt")
        with open(code_page, "w") as idt:
            idt.write(f"\n\n{CODE_PAGE}\t_ForceCodepage\n")
        command = ["msibuild", partial, "-i", code_page]
        upgrade, code = same_version_upgrade(partial, version)
        for query in upgrade:
            command += ["-q", query]
        texts = list(russian_texts(wxs))
        for table, column, key_column, key, value in texts:
            command += ["-q", f"UPDATE `{table}` SET `{column}`='{value}' "
                              f"WHERE `{key_column}`='{key}'"]
        subprocess.run(command, check=True)
        for table, column, key_column, key, value in texts:
            if value not in exported(partial, table):
                sys.exit(f"windows_msi.py: {table}.{column} of {key} is not «{value}»")
        # Earlier builds up to this version itself are replaced; a later version refuses this one.
        expected = [(code, "", version, "", str(UPGRADE_ATTRIBUTES), "", "WIX_UPGRADE_DETECTED"),
                    (code, version, "", "", "2", "", "WIX_DOWNGRADE_DETECTED")]
        if upgrade_rows(partial) != expected:
            sys.exit(f"windows_msi.py: the Upgrade table is {upgrade_rows(partial)}, "
                     f"not {expected}")
        shutil.copyfile(partial, msi + ".part")
    os.replace(msi + ".part", msi)


if __name__ == "__main__":
    main(*sys.argv[1:])
