// The set editor in the page (PageEditor.cpp): its button beside «Свои наборы…», the player's
// files asked for by its «Открыть…», each set it saves downloaded as its file and kept as the
// page's own, for the game and for a page saved with its sets; and questions of other formats,
// from a file (a spreadsheet's book read here, SheetText.js) or pasted into its question list.

mergeInto(LibraryManager.library, {
  $Editor__deps: ['$Page', '$SheetText'],
  $Editor: {
    asked: false,  // «Открыть…» waits for the player's files
    window: 0,     // the editor's window, once open
    // Questions to take, handed to the program through a file of their own.
    questionsPath: '/tmp/questions-to-take',
    questionsName: '',
    questionsProblem: '',

    // The questions' bytes (UTF-8 where they were a spreadsheet's cells) for the program to
    // take, or why they cannot be read; `code` tells the program which.
    Hand: function(name, bytes, problem, code) {
      try {
        FS.writeFile(Editor.questionsPath, bytes || new Uint8Array(0));
      } catch (error) {
        problem = problem || 'не хватило памяти';
      }
      Editor.questionsName = name;
      Editor.questionsProblem = problem || '';
      Page.Post({kind: 6, target: Editor.window, code: code});
    },

    // A file chosen for «Взять вопросы…»: a spreadsheet's book is made the cells it holds, as if
    // they had been copied; any other file goes as it is. One far larger than any list of
    // questions (or book of them) is not read into memory at all.
    Read: function(file) {
      if (file.size > 64 * 1024 * 1024) {
        Editor.Hand(file.name, null, 'файл больше 64 МБ — это не список вопросов', 'questions');
        return;
      }
      file.arrayBuffer().then(function(buffer) {
        var bytes = new Uint8Array(buffer);
        if (!SheetText.IsSpreadsheet(bytes)) return bytes;
        return SheetText.Read(bytes).then(function(sheet) {
          return new TextEncoder().encode(sheet.text);
        });
      }).then(function(bytes) {
        Editor.Hand(file.name, bytes, '', 'questions');
      }, function(error) {
        Editor.Hand(file.name, null, String(error && error.message || error), 'questions');
      });
    },

    // Text pasted while the editor's question list has the focus: cells from a spreadsheet,
    // questions from a document.
    Pasted: function(event) {
      var focus = document.activeElement;
      var top = Page.TopWindow();
      if (!Editor.window || !focus || !top || !top.contains(focus) ||
          focus.getAttribute('aria-label') !== 'Вопросы' || !event.clipboardData) {
        return;
      }
      var text = event.clipboardData.getData('text/plain');
      if (!text) return;
      event.preventDefault();
      Editor.Hand('вставленный текст', new TextEncoder().encode(text), '', 'questions-pasted');
    },

    // The page's files changed: the editor, where it is open, shows them.
    Taken: function(sets) {
      if (sets.length) {
        Page.Post({kind: 6, target: 0, code: Editor.asked ? 'sets-asked' : 'sets-given'});
      }
      Editor.asked = false;
    },
  },

  sotnelov_offer_editor__deps: ['$Editor', '$OwnSets', '$Page'],
  sotnelov_offer_editor: function(windowId) {
    var bar = Page.items[windowId].querySelector('.titlebar');
    var open = document.createElement('button');
    open.className = 'tool';
    open.textContent = 'Редактор наборов';
    open.title = 'Править наборы, которые играет игра, и сохранить их';
    open.addEventListener('click', function() {
      Page.Post({kind: 6, target: windowId, code: 'editor'});
    });
    // Beside «Свои наборы…», the first of the page's buttons there.
    var own = bar.querySelector('.tool');
    bar.insertBefore(open, own ? own.nextSibling : bar.querySelector('.close'));
    OwnSets.taken.push(Editor.Taken);
    var input = document.getElementById('own-sets-input');
    if (input) input.addEventListener('cancel', function() { Editor.asked = false; });
  },

  sotnelov_editor_window__deps: ['$Editor'],
  sotnelov_editor_window: function(windowId) {
    if (!Editor.window) document.addEventListener('paste', Editor.Pasted);
    Editor.window = windowId;
  },

  sotnelov_ask_for_questions__deps: ['$Editor'],
  sotnelov_ask_for_questions: function() {
    var input = document.getElementById('questions-input');
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.id = 'questions-input';
      input.hidden = true;
      input.accept = '.csv,.tsv,.txt,.gift,.xlsx,.ods,text/plain,text/csv';
      input.addEventListener('change', function() {
        var file = input.files && input.files[0];
        input.value = '';
        if (file) Editor.Read(file);
      });
      document.body.append(input);
    }
    input.click();
  },

  // Where the program finds the questions handed over: their name, and why they could not be
  // read (empty where they could).
  sotnelov_questions_taken__deps: ['$Editor'],
  sotnelov_questions_taken: function(name, nameRoom, problem, problemRoom) {
    stringToUTF8(Editor.questionsName, name, nameRoom);
    stringToUTF8(Editor.questionsProblem, problem, problemRoom);
  },

  sotnelov_ask_for_sets__deps: ['$Editor'],
  sotnelov_ask_for_sets: function() {
    var input = document.getElementById('own-sets-input');
    if (!input) return;
    Editor.asked = true;
    input.click();
  },

  sotnelov_download__deps: ['$OwnSets'],
  sotnelov_download: function(name, bytes, size) {
    OwnSets.Download(new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'text/plain'}),
                     UTF8ToString(name));
  },

  sotnelov_set_saved__deps: ['$OwnSets'],
  sotnelov_set_saved: function(name, bytes, size) {
    name = UTF8ToString(name);
    var kept = HEAPU8.slice(bytes, bytes + size);
    OwnSets.Keep(name, kept);
    OwnSets.Download(new Blob([kept], {type: 'text/plain'}), name);
  },
});
