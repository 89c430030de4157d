// Sets of the player's own. The game plays from /game, where the page's six sets and its sounds
// lie; files named 1.txt ... 6.txt (any letter case) that the player opens or drops on the page
// take the place of the sets of those numbers, and WAV files in a folder "wav" the place of the
// sounds. The game reads them with its own loader, when a set is picked. Nothing leaves the
// computer: a page saved with them carries them inside.

mergeInto(LibraryManager.library, {
  $OwnSets__postset: 'OwnSets.Start();',
  $OwnSets: {
    files: {},  // path under /game -> bytes
    // What is read of a file at most. The game reads a set up to its fifteenth question and a
    // sound to its end; a file of gigabytes dropped by mistake must not take the tab's memory.
    mostBytes: 32 * 1024 * 1024,
    status: null,
    save: null,
    taken: [],  // called with the numbers of the sets taken, each time files are given

    Start: function() {
      addOnPreMain(function() {
        FS.chdir('/game');
        var saved = document.getElementById('own-files');
        if (!saved) return;
        var files = JSON.parse(saved.textContent);
        for (var path in files) {
          var text = atob(files[path]);
          var bytes = new Uint8Array(text.length);
          for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
          OwnSets.Put(path, bytes);
        }
      });
      document.addEventListener('dragover', function(event) { event.preventDefault(); });
      document.addEventListener('drop', OwnSets.Drop);
      var input = document.getElementById('own-sets-input');
      if (input) {
        input.addEventListener('change', function() {
          var given = [];
          for (var i = 0; i < input.files.length; ++i) {
            var file = input.files[i];
            given.push({path: file.webkitRelativePath || file.name, file: file});
          }
          input.value = '';
          OwnSets.Take(given);
        });
      }
    },

    // Where a given file goes under /game, or null where it is none of the game's files.
    Place: function(path) {
      var parts = path.split('/').filter(function(part) { return part !== ''; });
      var name = parts[parts.length - 1] || '';
      var set = /^([1-6])\.txt$/i.exec(name);
      if (set) return set[1] + '.txt';
      var folder = parts.length > 1 ? parts[parts.length - 2] : '';
      if (folder.toLowerCase() === 'wav' && /\.wav$/i.test(name)) {
        // The game's own sound of that name in any letter case is the one replaced.
        var own = FS.readdir('/game/wav').filter(function(entry) {
          return entry.toLowerCase() === name.toLowerCase();
        });
        return 'wav/' + (own.length ? own[0] : name);
      }
      return null;
    },

    Put: function(place, bytes) {
      FS.writeFile('/game/' + place, bytes);
      OwnSets.files[place] = bytes;
    },

    // A file the game already has under /game, written there by the program (the editor's
    // save): the page's own from now on, and saved with the page.
    Keep: function(place, bytes) {
      OwnSets.files[place] = bytes;
      if (OwnSets.save) OwnSets.save.hidden = false;
    },

    // Hands the player a file, as a download.
    Download: function(blob, name) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    },

    // Reads the files, puts the game's among them in place and says what was taken.
    Take: function(given) {
      var taken = given.map(function(entry) {
        var place = OwnSets.Place(entry.path);
        if (!place) return Promise.resolve(null);
        return entry.file.slice(0, OwnSets.mostBytes).arrayBuffer().then(function(buffer) {
          OwnSets.Put(place, new Uint8Array(buffer));
          return place;
        }, function() { return null; });
      });
      Promise.all(taken).then(function(places) {
        var sets = [], sounds = 0;
        places.forEach(function(place) {
          if (!place) return;
          if (place.indexOf('wav/') === 0) {
            ++sounds;
          } else if (sets.indexOf(place[0]) < 0) {
            sets.push(place[0]);
          }
        });
        sets.sort();
        var said;
        if (sets.length || sounds) {
          said = (sets.length ? 'Свои наборы: ' + sets.join(', ') : 'Свои звуки') +
              (sets.length && sounds ? '; свои звуки' : '') + '.';
        } else {
          said = 'Среди этих файлов нет наборов 1.txt … 6.txt и звуков в папке wav.';
        }
        OwnSets.Say(said);
        OwnSets.taken.forEach(function(taken) { taken(sets); });
      });
    },

    Say: function(text) {
      if (OwnSets.status) OwnSets.status.textContent = text;
      var live = document.getElementById('announce');
      if (live) live.textContent = text;
      if (OwnSets.save) OwnSets.save.hidden = Object.keys(OwnSets.files).length === 0;
    },

    // Files and folders dropped anywhere on the page.
    Drop: function(event) {
      event.preventDefault();
      var items = event.dataTransfer.items;
      var given = [], folders = [];
      // A file is taken while the drop lasts; a folder is walked through afterwards.
      for (var i = 0; i < items.length; ++i) {
        var entry = items[i].webkitGetAsEntry && items[i].webkitGetAsEntry();
        if (entry && entry.isDirectory) {
          folders.push(entry);
          continue;
        }
        var file = items[i].getAsFile();
        if (file) given.push({path: file.name, file: file});
      }
      var walk = function(entry, path) {
        if (entry.isFile) {
          return new Promise(function(resolve) {
            entry.file(function(file) {
              given.push({path: path + file.name, file: file});
              resolve();
            }, function() { resolve(); });
          });
        }
        return new Promise(function(resolve) {
          var reader = entry.createReader(), all = [];
          var more = function() {
            reader.readEntries(function(batch) {
              if (!batch.length) {
                Promise.all(all.map(function(child) {
                  return walk(child, path + entry.name + '/');
                })).then(resolve);
                return;
              }
              all = all.concat(batch);
              more();
            }, function() { resolve(); });
          };
          more();
        });
      };
      Promise.all(folders.map(function(folder) { return walk(folder, ''); })).then(function() {
        OwnSets.Take(given);
      });
    },

    // A copy of this page as it came, with the player's files built in.
    Save: function() {
      var page = document.documentElement.cloneNode(true);
      page.querySelector('#desk').textContent = '';
      page.querySelector('#announce').textContent = '';
      page.querySelector('body').removeAttribute('style');
      var saved = page.querySelector('#own-files');
      if (!saved) {
        saved = document.createElement('script');
        saved.type = 'application/json';
        saved.id = 'own-files';
        var program = page.querySelector('#program');
        program.parentNode.insertBefore(saved, program);
      }
      var files = {};
      for (var place in OwnSets.files) {
        var bytes = OwnSets.files[place], text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        files[place] = btoa(text);
      }
      saved.textContent = JSON.stringify(files);
      var html = '<!DOCTYPE html>\n' + page.outerHTML;
      OwnSets.Download(new Blob([html], {type: 'text/html'}), 'Сотнелов со своими наборами.html');
    },
  },

  sotnelov_offer_own_sets__deps: ['$OwnSets', '$Page'],
  sotnelov_offer_own_sets: function(windowId) {
    var bar = Page.items[windowId].querySelector('.titlebar');
    var open = document.createElement('button');
    open.className = 'tool';
    open.textContent = 'Свои наборы…';
    open.title = 'Открыть папку с наборами 1.txt … 6.txt (и звуками в папке wav) или ' +
                 'перетащить файлы на страницу';
    open.addEventListener('click', function() {
      document.getElementById('own-sets-input').click();
    });
    var save = document.createElement('button');
    save.className = 'tool';
    save.textContent = 'Сохранить игру с этими наборами';
    save.hidden = Object.keys(OwnSets.files).length === 0;
    save.addEventListener('click', OwnSets.Save);
    var status = document.createElement('span');
    status.className = 'status';
    status.setAttribute('role', 'status');
    var close = bar.querySelector('.close');
    bar.insertBefore(status, close);
    bar.insertBefore(open, close);
    bar.insertBefore(save, close);
    OwnSets.status = status;
    OwnSets.save = save;
  },
});
