// Spreadsheet files (.xlsx, .ods) read in the page with what the browser has: the archive's parts
// unpacked by DecompressionStream, their XML read by DOMParser. The first sheet becomes the text
// a spreadsheet puts on the clipboard when its cells are copied, which the importer reads as
// pasted cells: a row a line, cells by tabs, a cell holding a tab, a line break or a quote in
// quotes with its quotes doubled.
//
//   SheetText.IsSpreadsheet(bytes) -> whether to read the file here
//   SheetText.Read(bytes) -> Promise of {text, sheet}; an Error with a sentence for the author

mergeInto(LibraryManager.library, {
  $SheetText: {
    // A file of questions is kilobytes. These keep a hostile file from taking the tab's memory:
    // what is unpacked of all the parts read, the cells and the characters of the text made.
    mostUnpacked: 64 * 1024 * 1024,
    mostCells: 1000000,
    mostCharacters: 32 * 1024 * 1024,
    // A spreadsheet's own bounds.
    mostRows: 1048576,
    mostColumns: 16384,

    Problem: function(message, cause) {
      var error = new Error(message, cause ? {cause: cause} : undefined);
      error.forAuthor = true;
      return error;
    },

    Damaged: function(what, cause) { return SheetText.Problem('файл повреждён: ' + what, cause); },

    TooLarge: function(what) {
      return SheetText.Problem(
          'таблица слишком велика (' + what + '): сохраните нужный лист ' +
          'как CSV или скопируйте его ячейки');
    },

    // The archive's table of contents: where each part lies and how it is packed. Only the
    // central directory is believed; a local header gives no more than where its data begins.
    Entries: function(bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      var size = bytes.length;
      var notWhole =
          'оглавление архива не найдено — возможно, файл сохранён или скачан не до конца';
      // The end record closes the file, unless a comment of up to 65535 bytes follows it.
      var end = -1;
      for (var at = size - 22; at >= 0 && at >= size - 22 - 65535; --at) {
        if (view.getUint32(at, true) === 0x06054b50 &&
            at + 22 + view.getUint16(at + 20, true) <= size) {
          end = at;
          break;
        }
      }
      if (end < 0) throw SheetText.Damaged(notWhole);
      var count = view.getUint16(end + 10, true);
      var length = view.getUint32(end + 12, true);
      var start = view.getUint32(end + 16, true);
      if (count === 0xffff || length === 0xffffffff || start === 0xffffffff) {
        // ZIP64: the record that holds the real numbers is named by a locator before the end.
        var locator = end - 20;
        // Without one, the numbers are what they say (65535 parts, say).
        if (locator >= 0 && view.getUint32(locator, true) === 0x07064b50) {
          var record = SheetText.Uint64(view, locator + 8);
          if (record + 56 > size || view.getUint32(record, true) !== 0x06064b50) {
            throw SheetText.Damaged(notWhole);
          }
          count = SheetText.Uint64(view, record + 32);
          length = SheetText.Uint64(view, record + 40);
          start = SheetText.Uint64(view, record + 48);
        }
      }
      if (start + length > size) throw SheetText.Damaged(notWhole);
      var entries = {exact: Object.create(null), lowered: Object.create(null)};
      var names = new TextDecoder('utf-8');
      at = start;
      for (var i = 0; i < count; ++i) {
        if (at + 46 > start + length || view.getUint32(at, true) !== 0x02014b50) {
          throw SheetText.Damaged(notWhole);
        }
        var nameLength = view.getUint16(at + 28, true);
        var extraLength = view.getUint16(at + 30, true);
        var next = at + 46 + nameLength + extraLength + view.getUint16(at + 32, true);
        if (next > start + length) throw SheetText.Damaged(notWhole);
        var entry = {
          name: names.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
          flags: view.getUint16(at + 8, true),
          method: view.getUint16(at + 10, true),
          packed: view.getUint32(at + 20, true),
          size: view.getUint32(at + 24, true),
          offset: view.getUint32(at + 42, true),
        };
        SheetText.ReadZip64Extra(view, at + 46 + nameLength, extraLength, entry);
        if (!(entry.name in entries.exact)) entries.exact[entry.name] = entry;
        var lowered = entry.name.toLowerCase();
        if (!(lowered in entries.lowered)) entries.lowered[lowered] = entry;
        at = next;
      }
      return entries;
    },

    // Sizes and the offset too large for their fields, given in the ZIP64 extra field, each
    // there only where its field says so.
    ReadZip64Extra: function(view, at, length, entry) {
      var fields = [];
      ['size', 'packed', 'offset'].forEach(function(field) {
        if (entry[field] === 0xffffffff) fields.push(field);
      });
      if (!fields.length) return;
      for (var end = at + length; at + 4 <= end;) {
        var id = view.getUint16(at, true), size = view.getUint16(at + 2, true);
        if (at + 4 + size > end) break;
        if (id === 0x0001) {
          for (var i = 0; i < fields.length && 8 * (i + 1) <= size; ++i) {
            entry[fields[i]] = SheetText.Uint64(view, at + 4 + 8 * i);
          }
          return;
        }
        at += 4 + size;
      }
    },

    // Past 2^53 it is no offset in a file a page can hold: Infinity fails every bound.
    Uint64: function(view, at) {
      var high = view.getUint32(at + 4, true);
      return high > 0x1fffff ? Infinity : high * 0x100000000 + view.getUint32(at, true);
    },

    Find: function(entries, name) {
      var entry = entries.exact[name] || entries.lowered[name.toLowerCase()];
      return entry || null;
    },

    // The data of a part stored without packing, in the file as it is; null where it is packed
    // or cannot be found.
    StoredData: function(bytes, entry) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      var at = entry.offset;
      if (at + 30 > bytes.length || view.getUint32(at, true) !== 0x04034b50) return null;
      var start = at + 30 + view.getUint16(at + 26, true) + view.getUint16(at + 28, true);
      if (start + entry.packed > bytes.length) return null;
      var data = bytes.subarray(start, start + entry.packed);
      return entry.method === 0 && entry.packed === entry.size ? data : {packed: data};
    },

    // The part's bytes, unpacked; what is unpacked counts against the file's allowance.
    Unpack: function(zip, entry) {
      if (entry.flags & 0x41) {
        throw SheetText.Problem(
            'файл зашифрован: откройте его в программе таблиц, сохраните ' +
            'лист как CSV или скопируйте его ячейки');
      }
      if (entry.method !== 0 && entry.method !== 8) {
        throw SheetText.Problem(
            'часть файла ' + entry.name + ' сжата способом ' + entry.method +
            ', которого браузер не знает: сохраните лист как CSV или ' +
            'скопируйте его ячейки');
      }
      if (entry.size > zip.left) throw SheetText.TooLarge('в распакованном виде больше 64 МБ');
      zip.left -= entry.size;
      var data = SheetText.StoredData(zip.bytes, entry);
      if (data === null || (entry.method === 0 && data.packed)) {
        throw SheetText.Damaged('часть ' + entry.name + ' не найдена там, где указано');
      }
      if (entry.method === 0) return Promise.resolve(data);
      return SheetText.Inflate(data.packed, entry);
    },

    // Unpacks deflated data to the size the table of contents gives, and not a byte more.
    Inflate: function(packed, entry) {
      var cannot = 'этот браузер не умеет распаковывать файлы: сохраните лист как CSV или ' +
          'скопируйте его ячейки';
      if (typeof DecompressionStream !== 'function') throw SheetText.Problem(cannot);
      var inflating;
      try {
        inflating = new DecompressionStream('deflate-raw');
      } catch (error) {
        throw SheetText.Problem(cannot, error);
      }
      var broken = function(cause) {
        return SheetText.Problem('файл повреждён: не удалось распаковать ' + entry.name, cause);
      };
      var reader = new Blob([packed]).stream().pipeThrough(inflating).getReader();
      var out = new Uint8Array(entry.size), got = 0;
      var more = function() {
        return reader.read().then(
            function(step) {
              if (step.done) {
                if (got !== entry.size) throw broken();
                return out;
              }
              if (got + step.value.length > entry.size) {
                reader.cancel().catch(function() {});
                throw broken();
              }
              out.set(step.value, got);
              got += step.value.length;
              return more();
            },
            function(error) { throw broken(error); });
      };
      return more().catch(function(error) {
        if (error && error.forAuthor) throw error;
        throw broken(error);
      });
    },

    // A part read as XML; null where the file has no such part and `needed` is false.
    Part: function(zip, name, needed) {
      var entry = SheetText.Find(zip.entries, name);
      if (!entry) {
        if (needed) throw SheetText.Damaged('в нём нет части ' + name);
        return Promise.resolve(null);
      }
      return SheetText.Unpack(zip, entry)
          .then(function(data) { return SheetText.Xml(data, entry.name); });
    },

    Xml: function(data, name) {
      var notXml = SheetText.Damaged('часть ' + name + ' — не XML');
      var encoding = 'utf-8';
      if (data[0] === 0xff && data[1] === 0xfe) encoding = 'utf-16le';
      if (data[0] === 0xfe && data[1] === 0xff) encoding = 'utf-16be';
      var text = new TextDecoder(encoding).decode(data);
      // Neither format has a DTD; one in a part can only be there to expand entities.
      if (text.indexOf('<!DOCTYPE') >= 0) throw notXml;
      if (typeof DOMParser !== 'function') {
        throw SheetText.Problem(
            'этот браузер не умеет читать XML: сохраните лист как CSV или ' +
            'скопируйте его ячейки');
      }
      var xml = new DOMParser().parseFromString(text, 'application/xml');
      if (xml.getElementsByTagName('parsererror').length) throw notXml;
      return xml;
    },

    Kind: function(bytes) {
      if (bytes.length < 4 || bytes[0] !== 0x50 || bytes[1] !== 0x4b || bytes[2] !== 3 ||
          bytes[3] !== 4) {
        return null;
      }
      var entries;
      try {
        entries = SheetText.Entries(bytes);
      } catch (error) {
        return SheetText.KindOfBrokenZip(bytes);
      }
      if (SheetText.Find(entries, 'xl/workbook.xml')) return 'xlsx';
      if (!SheetText.Find(entries, 'content.xml')) return null;
      var mimetype = SheetText.Find(entries, 'mimetype');
      var data = mimetype && SheetText.StoredData(bytes, mimetype);
      // The format wants its mimetype first and not packed; a packed one is left to Read.
      if (!data || data.packed) return 'ods';
      return SheetText.IsOdsMimetype(data) ? 'ods' : null;
    },

    // A file cut short is still told by the name of its first part, so that it is said to be
    // damaged rather than not a table.
    KindOfBrokenZip: function(bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length < 30) return null;
      var nameLength = view.getUint16(26, true);
      var start = 30 + nameLength + view.getUint16(28, true);
      if (start > bytes.length) return null;
      var name = new TextDecoder('utf-8').decode(bytes.subarray(30, 30 + nameLength));
      if (name === '[Content_Types].xml' || name.indexOf('xl/') === 0) return 'xlsx';
      var packed = view.getUint32(18, true);
      if (name === 'mimetype' && view.getUint16(8, true) === 0 && start + packed <= bytes.length &&
          SheetText.IsOdsMimetype(bytes.subarray(start, start + packed))) {
        return 'ods';
      }
      return null;
    },

    IsOdsMimetype: function(data) {
      var type = new TextDecoder('utf-8').decode(data.subarray(0, 100)).trim();
      return type === 'application/vnd.oasis.opendocument.spreadsheet' ||
          type === 'application/vnd.oasis.opendocument.spreadsheet-template';
    },

    IsSpreadsheet: function(bytes) {
      try {
        return SheetText.Kind(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes)) !== null;
      } catch (error) {
        return false;
      }
    },

    Read: function(bytes) {
      return Promise.resolve()
          .then(function() {
            if (!(bytes instanceof Uint8Array)) bytes = new Uint8Array(bytes);
            var kind = SheetText.Kind(bytes);
            if (!kind) throw SheetText.Problem('это не таблица .xlsx или .ods');
            var zip = {
              bytes: bytes,
              entries: SheetText.Entries(bytes),
              left: SheetText.mostUnpacked
            };
            return kind === 'xlsx' ? SheetText.ReadXlsx(zip) : SheetText.ReadOds(zip);
          })
          .then(function(sheet) {
            var text = SheetText.Tsv(sheet.rows);
            if (!text) throw SheetText.Problem('лист «' + sheet.name + '» пуст');
            return {text: text, sheet: sheet.name};
          })
          .catch(function(error) {
            if (error && error.forAuthor) throw error;
            throw SheetText.Damaged('его не удалось прочитать как таблицу', error);
          });
    },

    // The rows as a spreadsheet copies them: empty cells at a row's end and empty rows at the
    // sheet's end left out, empty rows above kept, so that each row stays where it was.
    Tsv: function(rows) {
      var last = rows.length - 1;
      while (last >= 0 && !SheetText.Filled(rows[last])) --last;
      var lines = [], cells = 0, characters = 0;
      for (var r = 0; r <= last; ++r) {
        var row = rows[r] || [];
        var end = row.length;
        while (end > 0 && !row[end - 1]) --end;
        cells += end;
        if (cells > SheetText.mostCells) throw SheetText.TooLarge('больше миллиона ячеек');
        var line = [];
        for (var c = 0; c < end; ++c) {
          var cell = SheetText.Quoted(row[c] || '');
          characters += cell.length + 1;
          if (characters > SheetText.mostCharacters) {
            throw SheetText.TooLarge('в ячейках больше 32 миллионов знаков');
          }
          line.push(cell);
        }
        lines.push(line.join('\t') + '\n');
      }
      return lines.join('');
    },

    Filled: function(row) {
      if (!row) return false;
      for (var c = 0; c < row.length; ++c) {
        if (row[c]) return true;
      }
      return false;
    },

    Quoted: function(text) {
      text = text.replace(/\r\n?/g, '\n');
      return /[\t\n"]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
    },

    // A number as a spreadsheet shows it without a format: its 15 digits, an integer without a
    // point.
    NumberText: function(text) {
      var value = Number(text);
      if (text.trim() === '' || !isFinite(value)) return text;
      return String(Number(value.toPrecision(15)));
    },

    // Checks the characters a sheet's cells make up before repeats, as they are made.
    Spend: function(sheet, count) {
      sheet.characters += count;
      if (sheet.characters > SheetText.mostCharacters) {
        throw SheetText.TooLarge('в ячейках больше 32 миллионов знаков');
      }
    },

    ChildrenNamed: function(parent, namespace, name) {
      var found = [];
      for (var child = parent.firstElementChild; child; child = child.nextElementSibling) {
        if (child.namespaceURI === namespace && child.localName === name) found.push(child);
      }
      return found;
    },

    // ---- Office Open XML (.xlsx) ----

    spreadsheetml: [
      'http://schemas.openxmlformats.org/spreadsheetml/2006/main',
      'http://purl.oclc.org/ooxml/spreadsheetml/main'
    ],
    relationshipIds: [
      'http://schemas.openxmlformats.org/officeDocument/2006/relationships',
      'http://purl.oclc.org/ooxml/officeDocument/relationships'
    ],
    packageRelationships: 'http://schemas.openxmlformats.org/package/2006/relationships',

    ReadXlsx: function(zip) {
      var workbook, relationships, ns;
      return SheetText.Part(zip, 'xl/workbook.xml', true)
          .then(function(xml) {
            workbook = xml;
            ns = workbook.documentElement.namespaceURI;
            if (SheetText.spreadsheetml.indexOf(ns) < 0) {
              throw SheetText.Damaged('xl/workbook.xml — не книга Excel');
            }
            return SheetText.Part(zip, 'xl/_rels/workbook.xml.rels', true);
          })
          .then(function(xml) {
            relationships = SheetText.Relationships(xml, 'xl/');
            var sheets = workbook.getElementsByTagNameNS(ns, 'sheet');
            if (!sheets.length) throw SheetText.Problem('в книге нет листов');
            var chosen = SheetText.FirstWorksheet(sheets, relationships);
            if (!chosen) throw SheetText.Problem('в книге не найден лист с ячейками');
            var strings = SheetText.Related(relationships, null, 'sharedStrings');
            return (strings ? SheetText.Part(zip, strings.target, false) : Promise.resolve(null))
                .then(function(stringsDocument) {
                  var shared = stringsDocument ? SheetText.SharedStrings(stringsDocument) : [];
                  return SheetText.Part(zip, chosen.target, true).then(function(sheet) {
                    return {name: chosen.name, rows: SheetText.XlsxRows(sheet, shared)};
                  });
                });
          });
    },

    // A part's relationships, their targets as names in the archive.
    Relationships: function(xml, folder) {
      var found = [];
      var all = xml.getElementsByTagNameNS(SheetText.packageRelationships, 'Relationship');
      for (var i = 0; i < all.length; ++i) {
        if (all[i].getAttribute('TargetMode') === 'External') continue;
        found.push({
          id: all[i].getAttribute('Id'),
          type: all[i].getAttribute('Type') || '',
          target: SheetText.Resolved(folder, all[i].getAttribute('Target') || ''),
        });
      }
      return found;
    },

    Resolved: function(folder, target) {
      var parts = (target[0] === '/' ? target.slice(1) : folder + target).split('/');
      var path = [];
      parts.forEach(function(part) {
        if (part === '..') {
          path.pop();
        } else if (part !== '.' && part !== '') {
          path.push(part);
        }
      });
      return path.join('/');
    },

    // The relationship of this id (any, where null) to a part of this type.
    Related: function(relationships, id, type) {
      for (var i = 0; i < relationships.length; ++i) {
        var relationship = relationships[i];
        var ofType = relationship.type.slice(-type.length - 1) === '/' + type;
        if (ofType && (id === null || relationship.id === id)) return relationship;
      }
      return null;
    },

    // The first sheet the author sees: hidden ones are passed over unless all are hidden.
    FirstWorksheet: function(sheets, relationships) {
      var first = null;
      for (var i = 0; i < sheets.length; ++i) {
        var id = null;
        for (var n = 0; n < SheetText.relationshipIds.length && !id; ++n) {
          id = sheets[i].getAttributeNS(SheetText.relationshipIds[n], 'id');
        }
        var relationship = SheetText.Related(relationships, id, 'worksheet');
        if (!relationship) continue;
        var sheet = {name: sheets[i].getAttribute('name') || '', target: relationship.target};
        var state = sheets[i].getAttribute('state');
        if (state !== 'hidden' && state !== 'veryHidden') return sheet;
        first = first || sheet;
      }
      return first;
    },

    SharedStrings: function(xml) {
      var ns = xml.documentElement.namespaceURI;
      return SheetText.ChildrenNamed(xml.documentElement, ns, 'si')
          .map(function(item) { return SheetText.RichText(item); });
    },

    // The text of a string item: its <t>, or the <t> of each of its runs; phonetic hints left out.
    RichText: function(item) {
      var ns = item.namespaceURI, text = '';
      for (var child = item.firstElementChild; child; child = child.nextElementSibling) {
        if (child.namespaceURI !== ns) continue;
        if (child.localName === 't') {
          text += child.textContent;
        } else if (child.localName === 'r') {
          SheetText.ChildrenNamed(child, ns, 't')
              .forEach(function(run) { text += run.textContent; });
        }
      }
      return SheetText.Unescaped(text);
    },

    // Excel writes characters XML cannot hold as _xHHHH_ (and a literal "_x" as _x005F_x).
    Unescaped: function(text) {
      return text.replace(
          /_x([0-9A-Fa-f]{4})_/g,
          function(all, hex) { return String.fromCharCode(parseInt(hex, 16)); });
    },

    XlsxRows: function(xml, shared) {
      var ns = xml.documentElement.namespaceURI;
      var data = xml.getElementsByTagNameNS(ns, 'sheetData')[0];
      var rows = [];
      if (!data) return rows;
      var nextRow = 0;
      SheetText.ChildrenNamed(data, ns, 'row').forEach(function(row) {
        var number = SheetText.Whole(row.getAttribute('r'));
        var r = number > 0 ? number - 1 : nextRow;
        if (r >= SheetText.mostRows) throw SheetText.TooLarge('больше 1 048 576 строк');
        nextRow = r + 1;
        var cells = rows[r] = rows[r] || [];
        var nextColumn = 0;
        SheetText.ChildrenNamed(row, ns, 'c').forEach(function(cell) {
          var column = SheetText.ColumnOf(cell.getAttribute('r'));
          if (column < 0) column = nextColumn;
          if (column >= SheetText.mostColumns) throw SheetText.TooLarge('больше 16 384 столбцов');
          nextColumn = column + 1;
          cells[column] = SheetText.XlsxCellText(cell, ns, shared);
        });
      });
      return rows;
    },

    // A count or a row's number as an attribute gives it; 0 where it gives none.
    Whole: function(text) { return /^\d{1,9}$/.test(text || '') ? parseInt(text, 10) : 0; },

    // "C8" -> 2; -1 where there is no reference.
    ColumnOf: function(reference) {
      var letters = /^([A-Za-z]{1,3})\d*$/.exec(reference || '');
      if (!letters) return -1;
      var column = 0;
      for (var i = 0; i < letters[1].length; ++i) {
        column = column * 26 + (letters[1].toUpperCase().charCodeAt(i) - 64);
      }
      return column - 1;
    },

    XlsxCellText: function(cell, ns, shared) {
      var value = SheetText.ChildrenNamed(cell, ns, 'v')[0];
      var v = value ? value.textContent : '';
      switch (cell.getAttribute('t')) {
        case 's':
          return (/^\s*\d+\s*$/.test(v) && shared[parseInt(v, 10)]) || '';
        case 'inlineStr':
          var inline = SheetText.ChildrenNamed(cell, ns, 'is')[0];
          return inline ? SheetText.RichText(inline) : '';
        case 'b':
          return value ? (v.trim() === '1' ? 'ИСТИНА' : 'ЛОЖЬ') : '';
        case 'str':
        case 'e':
        case 'd':
          return SheetText.Unescaped(v);
        default:
          return SheetText.NumberText(v);
      }
    },

    // ---- OpenDocument (.ods) ----

    office: 'urn:oasis:names:tc:opendocument:xmlns:office:1.0',
    table: 'urn:oasis:names:tc:opendocument:xmlns:table:1.0',
    text: 'urn:oasis:names:tc:opendocument:xmlns:text:1.0',
    style: 'urn:oasis:names:tc:opendocument:xmlns:style:1.0',

    ReadOds: function(zip) {
      var mimetype = SheetText.Find(zip.entries, 'mimetype');
      var checked = mimetype ? SheetText.Unpack(zip, mimetype) : Promise.resolve(null);
      return checked
          .then(function(type) {
            if (type && !SheetText.IsOdsMimetype(type)) {
              throw SheetText.Problem('это документ OpenDocument, но не таблица');
            }
            return SheetText.Part(zip, 'content.xml', true);
          })
          .then(function(xml) {
            var spreadsheet = xml.getElementsByTagNameNS(SheetText.office, 'spreadsheet')[0];
            if (!spreadsheet) throw SheetText.Problem('это документ OpenDocument, но не таблица');
            var tables = SheetText.ChildrenNamed(spreadsheet, SheetText.table, 'table');
            if (!tables.length) throw SheetText.Problem('в книге нет листов');
            var hidden = SheetText.HiddenTableStyles(xml);
            // The first sheet the author sees, unless all are hidden.
            var chosen = tables[0];
            for (var i = tables.length - 1; i >= 0; --i) {
              var style = tables[i].getAttributeNS(SheetText.table, 'style-name');
              if (!hidden[style]) chosen = tables[i];
            }
            var sheet = {characters: 0};
            return {
              name: chosen.getAttributeNS(SheetText.table, 'name') || '',
              rows: SheetText.OdsRows(chosen, sheet),
            };
          });
    },

    // The names of the automatic table styles that hide a sheet.
    HiddenTableStyles: function(xml) {
      var hidden = Object.create(null);
      var styles = xml.getElementsByTagNameNS(SheetText.style, 'style');
      for (var i = 0; i < styles.length; ++i) {
        var properties = SheetText.ChildrenNamed(styles[i], SheetText.style, 'table-properties')[0];
        if (properties && properties.getAttributeNS(SheetText.table, 'display') === 'false') {
          hidden[styles[i].getAttributeNS(SheetText.style, 'name')] = true;
        }
      }
      return hidden;
    },

    // Rows and cells written once with a count of repeats: a sheet's empty remainder is written
    // as one cell repeated thousands of times, so empty ones are only counted until a filled one
    // follows them.
    OdsRows: function(table, sheet) {
      var rows = [], emptyRows = 0;
      var walk = function(parent) {
        for (var child = parent.firstElementChild; child; child = child.nextElementSibling) {
          if (child.namespaceURI !== SheetText.table) continue;
          if (child.localName === 'table-row') {
            var repeats = SheetText.Repeats(child, 'number-rows-repeated', SheetText.mostRows);
            var cells = SheetText.OdsCells(child, sheet);
            if (!cells.length) {
              emptyRows += repeats;
              continue;
            }
            if (rows.length + emptyRows + repeats > SheetText.mostRows) {
              throw SheetText.TooLarge('больше 1 048 576 строк');
            }
            for (; emptyRows > 0; --emptyRows) rows.push([]);
            for (var i = 0; i < repeats; ++i) rows.push(cells);
          } else if (/^table-(header-rows|rows|row-group)$/.test(child.localName)) {
            walk(child);
          }
        }
      };
      walk(table);
      return rows;
    },

    Repeats: function(element, attribute, most) {
      var count = SheetText.Whole(element.getAttributeNS(SheetText.table, attribute));
      return Math.min(Math.max(count, 1), most);
    },

    OdsCells: function(row, sheet) {
      var cells = [], emptyCells = 0;
      for (var cell = row.firstElementChild; cell; cell = cell.nextElementSibling) {
        if (cell.namespaceURI !== SheetText.table) continue;
        var covered = cell.localName === 'covered-table-cell';
        if (!covered && cell.localName !== 'table-cell') continue;
        var repeats = SheetText.Repeats(cell, 'number-columns-repeated', SheetText.mostColumns);
        // A cell merged into its neighbour shows nothing, as it copies.
        var text = covered ? '' : SheetText.OdsCellText(cell, sheet);
        if (!text) {
          emptyCells += repeats;
          continue;
        }
        if (cells.length + emptyCells + repeats > SheetText.mostColumns) {
          throw SheetText.TooLarge('больше 16 384 столбцов');
        }
        for (; emptyCells > 0; --emptyCells) cells.push('');
        for (var i = 0; i < repeats; ++i) cells.push(text);
      }
      return cells;
    },

    // What the cell shows: its paragraphs, a line each; the value where a program wrote no text.
    OdsCellText: function(cell, sheet) {
      var paragraphs = [];
      SheetText.Paragraphs(cell, paragraphs, sheet);
      if (paragraphs.length) return paragraphs.join('\n');
      var office = SheetText.office;
      switch (cell.getAttributeNS(office, 'value-type')) {
        case 'float':
        case 'percentage':
        case 'currency':
          return SheetText.NumberText(cell.getAttributeNS(office, 'value') || '');
        case 'date':
          return cell.getAttributeNS(office, 'date-value') || '';
        case 'time':
          return cell.getAttributeNS(office, 'time-value') || '';
        case 'boolean':
          return cell.getAttributeNS(office, 'boolean-value') === 'true' ? 'ИСТИНА' : 'ЛОЖЬ';
        default:
          return '';
      }
    },

    // The cell's paragraphs and those of its lists; its comment (office:annotation) is no text.
    Paragraphs: function(parent, paragraphs, sheet) {
      for (var child = parent.firstElementChild; child; child = child.nextElementSibling) {
        if (child.namespaceURI !== SheetText.text) continue;
        if (child.localName === 'p' || child.localName === 'h') {
          paragraphs.push(SheetText.ParagraphText(child, sheet));
        } else if (/^list(-item|-header)?$/.test(child.localName)) {
          SheetText.Paragraphs(child, paragraphs, sheet);
        }
      }
    },

    // A paragraph's text: its runs of spaces written as text:s, tabs and line breaks as
    // elements; the blanks of the XML itself collapse to one space.
    ParagraphText: function(paragraph, sheet) {
      var text = '';
      var add = function(piece) {
        SheetText.Spend(sheet, piece.length);
        text += piece;
      };
      var walk = function(parent) {
        for (var child = parent.firstChild; child; child = child.nextSibling) {
          if (child.nodeType === 3 || child.nodeType === 4) {
            add(child.data.replace(/[ \t\r\n]+/g, ' '));
          } else if (child.nodeType === 1 && child.namespaceURI === SheetText.text) {
            if (child.localName === 's') {
              var spaces = Math.max(SheetText.Whole(child.getAttributeNS(SheetText.text, 'c')), 1);
              SheetText.Spend(sheet, spaces);
              text += ' '.repeat(spaces);
            } else if (child.localName === 'tab') {
              add('\t');
            } else if (child.localName === 'line-break') {
              add('\n');
            } else if (child.localName !== 'note') {
              walk(child);
            }
          }
        }
      };
      walk(paragraph);
      return text;
    },
  },
});
