// The set editor in the page (PageEditor.cpp): its button beside «Свои наборы…», the player's
// files asked for by its «Открыть…», and each set it saves downloaded as its file and kept as
// the page's own, for the game and for a page saved with its sets.

mergeInto(LibraryManager.library, {
  $Editor__deps: ['$Page'],
  $Editor: {
    asked: false,  // «Открыть…» waits for the player's files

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

  sotnelov_ask_for_sets__deps: ['$Editor'],
  sotnelov_ask_for_sets: function() {
    var input = document.getElementById('own-sets-input');
    if (!input) return;
    Editor.asked = true;
    input.click();
  },

  sotnelov_set_saved__deps: ['$OwnSets'],
  sotnelov_set_saved: function(name, bytes, size) {
    name = UTF8ToString(name);
    var kept = HEAPU8.slice(bytes, bytes + size);
    OwnSets.Keep(name, kept);
    OwnSets.Download(new Blob([kept], {type: 'text/plain'}), name);
  },
});
