#!/usr/bin/python3
"""Has LibreOffice and Gnumeric write the workbooks of this folder. See README.md."""

import os
import subprocess
import tempfile
import time
from pathlib import Path

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

FOLDER = Path(__file__).resolve().parent

# A text that begins with "=" is a formula; None is an empty cell.
SHEETS = {
    # One value of each kind in column B, with its name in column A.
    "Jenis": [
        ["Jenis", "Isi"],
        ["text", "ABCDE"],
        ["digits", "0710001"],
        ["western", "Café – “é”"],
        ["mixed fonts", "tebal biasa"],
        ["whole", 75],
        ["negative", -3],
        ["half", 72.5],
        ["hundredths", 66.67],
        ["fraction", 66.6666666666667],
        ["fifteen digits", 123412341234123],
        ["formatted blank", None],
        ["number formula", "=B6/2"],
        ["text formula", '=B2&"-"&B6'],
        ["empty formula", '=IF(B6>0;"";1)'],
        ["truth formula", "=B6>0"],
        ["error formula", "=B6/0"],
    ],
    "Nilai": [
        ["nilai2", "Nilai1", "NILAI3", None, " NoUjian "],
        [80, 70.5, 0, None, "0710001"],
        [],
        [None, 100, None, None, "0710002"],
    ],
    # Enough text, of one and of two bytes a character, to need several continuation records.
    "Panjang": [["JAWABAN"]] + [[f"{n}{'Ω' if n % 2 else '-'}{'ABCDE' * 40}"] for n in range(100)],
}


def properties(**values):
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstance("com.sun.star.bridge.UnoUrlResolver")
    for _ in range(120):
        try:
            office = resolver.resolve(f"uno:{pipe};StarOffice.ComponentContext")
            return office.ServiceManager.createInstance("com.sun.star.frame.Desktop")
        except NoConnectException:
            time.sleep(0.5)
    raise SystemExit("LibreOffice did not start")


def fill(sheet, rows):
    for y, row in enumerate(rows):
        for x, value in enumerate(row):
            cell = sheet.getCellByPosition(x, y)
            if value is None:
                cell.CellBackColor = 0xFFFF00
            elif isinstance(value, str):
                (cell.setFormula if value.startswith("=") else cell.setString)(value)
            else:
                cell.setValue(float(value))


def write_with_libreoffice(desktop):
    book = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, properties(Hidden=True))
    for index, (name, rows) in enumerate(SHEETS.items()):
        book.Sheets.insertNewByName(name, index)
        fill(book.Sheets[index], rows)
    first_word = book.Sheets["Jenis"]["B5"].createTextCursor()
    first_word.gotoStart(False)
    first_word.goRight(5, True)
    first_word.CharWeight = 150

    def save(name, **options):
        book.storeToURL((FOLDER / name).as_uri(), properties(**options))

    save("libreoffice.xls", FilterName="MS Excel 97")
    save("libreoffice.xlsx", FilterName="Calc MS Excel 2007 XML")
    book.Sheets.removeByName("Panjang")
    save("password.xls", FilterName="MS Excel 97", Password="rahasia")
    book.close(True)


def write_with_gnumeric(scratch):
    def convert(source, target, exporter):
        subprocess.run(["ssconvert", "--recalc", "-T", f"Gnumeric_Excel:{exporter}", source, FOLDER / target],
                       env=os.environ | {"LC_ALL": "C.UTF-8"}, check=True)

    convert(FOLDER / "libreoffice.xlsx", "gnumeric-biff8.xls", "excel_biff8")
    convert(FOLDER / "libreoffice.xlsx", "gnumeric-biff5.xls", "excel_biff7")
    small = scratch / "SCAN"
    small.write_text("NOUJIAN,JAWABAN\nA710001,Да\nA710002,TRUE\nA710003,#N/A\n", encoding="utf-8")
    convert(small, "small.xls", "excel_dsf")
    # Scores that a teacher works out from the points of each question, for the import of indicator scores.
    scores = scratch / "NILAI"
    scores.write_text("NoUjian,NILAI1,NILAI2,Soal1,Soal2\n"
                      "1A01001,=(D2+E2)*5,=D2*10+E2,6,8\n"
                      "1B01002,=(D3+E3)*5,=D3*10+E3,7,9.5\n", encoding="utf-8")
    convert(scores, "formulas.xls", "excel_biff8")


with tempfile.TemporaryDirectory() as scratch:
    pipe = f"pipe,name=workbooks{os.getpid()};urp"
    with subprocess.Popen(["soffice", "--headless", f"--accept={pipe}", f"-env:UserInstallation=file://{scratch}"]):
        desktop = connect(pipe)
        try:
            write_with_libreoffice(desktop)
        finally:
            desktop.terminate()
    write_with_gnumeric(Path(scratch))
