// The page side of the browser's form layer: windows and controls as elements of the page,
// and the player's input queued for the game's message loop, which takes it in its own turn
// (see EventLoop.cpp). Every window lies on an 800 x 600 desk that is scaled to the viewport.

mergeInto(LibraryManager.library, {
  $Page__postset: 'Page.Start();',
  $Page: {
    desk: null,
    live: null,
    items: [null],  // windows and controls by id; 0 is none
    modals: [],     // windows shown modal, the top one last
    queue: [],
    wake: null,

    Start: function() {
      if (typeof document === 'undefined') return;
      Page.desk = document.getElementById('desk');
      Page.live = document.getElementById('announce');
      window.addEventListener('resize', Page.Fit);
      window.addEventListener('keydown', Page.KeyDown, true);
      // Closing the tab or leaving the page asks first, as the game's close box asks on the
      // desktop; browsers ask only once the player has pressed something in the page.
      window.addEventListener('beforeunload', function(event) {
        event.preventDefault();
        event.returnValue = '';
      });
      Page.Fit();
    },

    // The layout scaled by the smaller of the viewport's width / 800 and height / 600, centred
    // on whole device pixels, so that its edges stay sharp.
    Fit: function() {
      var scale = Math.min(window.innerWidth / 800, window.innerHeight / 600) || 1;
      var ratio = window.devicePixelRatio || 1;
      var left = Math.round((window.innerWidth - 800 * scale) / 2 * ratio) / ratio;
      var top = Math.round((window.innerHeight - 600 * scale) / 2 * ratio) / ratio;
      Page.desk.style.transform =
          'translate(' + left + 'px,' + top + 'px) scale(' + scale + ')';
    },

    Post: function(event) {
      Page.queue.push(event);
      if (Page.wake) {
        var wake = Page.wake;
        Page.wake = null;
        wake();
      }
    },

    // Ctrl keys a window with fields takes from the browser, as its commands: saving, opening
    // and moving a question are the program's, where the browser would save or open the page;
    // undo and redo are the program's outside a text field and the field's own inside it.
    commands: {KeyS: 'always', KeyO: 'always', ArrowUp: 'always', ArrowDown: 'always',
               KeyZ: 'outside a text field', KeyY: 'outside a text field'},

    // The window that takes the keys: the top modal one, else the main window.
    TopWindow: function() {
      if (Page.modals.length) return Page.modals[Page.modals.length - 1];
      return Page.desk.querySelector('.window.main');
    },

    // The modifiers held, as the program reads them (Page.h).
    Modifiers: function(event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
          (event.metaKey ? 8 : 0);
    },

    PostKey: function(event) {
      event.preventDefault();
      if (event.repeat) return;  // a held key acts once
      Page.Post({kind: 3, code: event.code, flags: Page.Modifiers(event)});
    },

    KeyDown: function(event) {
      var focus = document.activeElement;
      var field = focus && focus.sotnelovField;
      if (event.metaKey || event.ctrlKey || event.altKey) {
        // The browser's own keys stay its own: reload, zoom, closing the tab, a field's
        // clipboard and undo; only a window with fields takes its commands.
        var command = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
            Page.commands[event.code];
        var top = Page.TopWindow();
        if (command && top && top.querySelector('.field') &&
            (command === 'always' || field !== 'edit')) {
          Page.PostKey(event);
        }
        return;
      }
      if (field) {
        Page.FieldKey(event, field);
        return;
      }
      // The page's own buttons in a title bar (see OwnSets.js) take Tab, Enter and Space as
      // buttons do; the windows' controls have none of the browser's Tab order.
      var tool = focus && focus.classList.contains('tool');
      var modal = Page.modals.length ? Page.modals[Page.modals.length - 1] : null;
      if (event.code === 'Tab' && modal && modal.querySelector('.tool:not([hidden])')) return;
      if (tool && (event.code === 'Enter' || event.code === 'Space')) return;
      Page.PostKey(event);
    },

    // A key in a field. What it types, the caret keys, a list's arrows and type-ahead and an
    // input method's keys are the browser's; Tab and Esc are the window's, and so is Enter in a
    // list (the default button). Enter never breaks a text's line.
    FieldKey: function(event, field) {
      if (event.isComposing || event.keyCode === 229) return;
      var enter = event.code === 'Enter' || event.code === 'NumpadEnter' || event.key === 'Enter';
      if (event.code === 'Tab' || event.code === 'Escape' || (field === 'list' && enter)) {
        Page.PostKey(event);
      } else if (enter) {
        event.preventDefault();
      }
    },

    // A field's text or a list's choice changed: the message loop reads the element when it
    // takes the change, so one change waiting stands for any that follow it.
    PostChange: function(element) {
      var last = Page.queue[Page.queue.length - 1];
      if (last && last.kind === 5 && last.target === element.sotnelovId) return;
      Page.Post({kind: 5, target: element.sotnelovId});
    },

    // A field's element: a text field (a <textarea> where its text wraps, else an <input>), a
    // list (<select size>) or a drop-down list (<select>). A click places the caret or chooses,
    // as in any page.
    NewField: function(kind, wrap) {
      var element;
      if (kind === 4) {
        element = document.createElement(wrap ? 'textarea' : 'input');
        if (!wrap) element.type = 'text';
        element.className = 'field edit';
        element.sotnelovField = 'edit';
        element.spellcheck = false;
        element.autocomplete = 'off';
        // A line break typed on any keyboard, a phone's too, is not inserted; one pasted comes
        // to the program, which makes it a blank.
        element.addEventListener('beforeinput', function(event) {
          if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
            event.preventDefault();
          }
        });
      } else {
        element = document.createElement('select');
        element.className = kind === 5 ? 'field list' : 'field combo';
        element.sotnelovField = 'list';
        if (kind === 5) element.size = 2;
        element.addEventListener('change', function() { Page.PostChange(element); });
      }
      element.addEventListener('input', function() { Page.PostChange(element); });
      element.addEventListener('pointerdown', function() {
        Page.Post({kind: 1, target: element.sotnelovId});
      });
      element.tabIndex = -1;
      element.style.cssText = 'position:absolute;box-sizing:border-box;margin:0;' +
          'user-select:text;-webkit-user-select:text;resize:none';
      return element;
    },

    // Puts a new element in the place of a control's old one, with its place, state and focus.
    Replace: function(id, element) {
      var old = Page.items[id];
      element.style.cssText = old.style.cssText;
      element.hidden = old.hidden;
      element.disabled = old.disabled;
      var focused = document.activeElement === old;
      old.replaceWith(element);
      element.sotnelovId = id;
      Page.items[id] = element;
      if (focused) element.focus({preventScroll: true});
      return element;
    },

    // What a screen reader is told of a field: its name and description, as given.
    Name: function(element, name, description) {
      if (name) {
        element.setAttribute('aria-label', name);
      } else {
        element.removeAttribute('aria-label');
      }
      if (description) {
        element.setAttribute('aria-description', description);
      } else {
        element.removeAttribute('aria-description');
      }
    },

    New: function(element) {
      Page.items.push(element);
      element.sotnelovId = Page.items.length - 1;
      return element.sotnelovId;
    },

    Text: function(element, text) {
      if (element.textContent !== text) element.textContent = text;
    },

    // A caption with "&" marking its access key: the key's letter underlined, "&&" one "&".
    SetCaption: function(element, caption) {
      if (element.sotnelovCaption === caption) return;
      element.sotnelovCaption = caption;
      element.textContent = '';
      var plain = '';
      for (var i = 0; i < caption.length; ++i) {
        if (caption[i] === '&' && i + 1 < caption.length) {
          ++i;
          if (caption[i] !== '&') {
            element.append(plain);
            plain = '';
            var key = document.createElement('u');
            key.textContent = caption[i];
            element.append(key);
            continue;
          }
        }
        plain += caption[i];
      }
      element.append(plain);
    },

    // The font's family and weight as CSS writes them.
    Face: function(name, bold) {
      var family = name === 'Arial' || name === 'MS Sans Serif' ? '"Liberation Sans", Arial' :
                                                                 '"' + name + '", sans-serif';
      return (bold ? '700 ' : '400 ') + '{size}px ' + family;
    },

    // A font's metrics in whole pixels, as the desktop games take them: its ascent and descent,
    // the gap between lines, and how far the tallest letters («Й», «Ё») reach above the ascent.
    Metrics: function(name, pixels, bold) {
      var key = name + pixels + bold;
      Page.metrics = Page.metrics || {};
      if (Page.metrics[key]) return Page.metrics[key];
      if (!Page.ruler) Page.ruler = document.createElement('canvas').getContext('2d');
      Page.ruler.font = Page.Face(name, bold).replace('{size}', pixels);
      var tallest = Page.ruler.measureText('ЙЁÁÉÖÅ');
      var ascent = Math.round(tallest.fontBoundingBoxAscent);
      var metrics = {
        ascent: ascent,
        descent: Math.round(tallest.fontBoundingBoxDescent),
        gap: Math.round(pixels * 0.033),
        above: Math.max(0, Math.ceil(tallest.actualBoundingBoxAscent) - ascent),
      };
      Page.metrics[key] = metrics;
      return metrics;
    },

    Font: function(element, name, pixels, bold) {
      var face = Page.Face(name, bold);
      element.style.font = face.replace('{size}', pixels);
      // The lines stand apart by the font's ascent, descent and gap, as on the desktop.
      var metrics = Page.Metrics(name, pixels, bold);
      element.style.lineHeight = (metrics.ascent + metrics.descent + metrics.gap) + 'px';
      return metrics;
    },

    // Everything behind the top modal window takes no input and is hidden from screen readers.
    Layer: function() {
      var top = Page.modals.length ? Page.modals[Page.modals.length - 1] : null;
      var windows = Page.desk.children;
      for (var i = 0; i < windows.length; ++i) {
        var behind = top !== null && windows[i] !== top;
        windows[i].inert = behind;
      }
    },
  },

  sotnelov_window_new__deps: ['$Page'],
  sotnelov_window_new: function(isMain) {
    var frame = document.createElement('div');
    frame.className = isMain ? 'window main' : 'window dialog';
    frame.hidden = true;
    var client = document.createElement('div');
    client.className = 'client';
    if (!isMain) {
      frame.setAttribute('role', 'dialog');
      var bar = document.createElement('div');
      bar.className = 'titlebar';
      var caption = document.createElement('span');
      caption.className = 'caption';
      bar.append(caption);
      var close = document.createElement('button');
      close.className = 'close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Закрыть');
      close.textContent = '\u2715';
      bar.append(close);
      frame.append(bar);
      frame.sotnelovCaption = caption;
      close.addEventListener('click', function(event) {
        Page.Post({kind: 4, target: frame.sotnelovId});
      });
    }
    frame.append(client);
    frame.sotnelovClient = client;
    Page.desk.append(frame);
    return Page.New(frame);
  },

  sotnelov_window_sync__deps: ['$Page'],
  sotnelov_window_sync: function(id, caption, width, height, color, description, font, pixels,
                                 bold) {
    var frame = Page.items[id];
    caption = UTF8ToString(caption);
    description = UTF8ToString(description);
    if (frame.sotnelovCaption) {
      Page.Text(frame.sotnelovCaption, caption);
      frame.setAttribute('aria-label', caption);
    } else {
      document.body.style.background = UTF8ToString(color);
    }
    if (description) {
      frame.setAttribute('aria-description', description);
    } else {
      frame.removeAttribute('aria-description');
    }
    var client = frame.sotnelovClient;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.style.background = UTF8ToString(color);
    Page.Font(client, UTF8ToString(font), pixels, bold);
    if (frame.sotnelovCaption) {
      // Centred on the desk, frame and all, never past its top left corner; a window larger
      // than the desk (the set editor's) is shrunk to fit it, as the desk fits the viewport.
      var outerWidth = width + 8, outerHeight = height + 34;
      var fit = Math.min(1, 800 / outerWidth, 600 / outerHeight);
      frame.style.transformOrigin = '0 0';
      frame.style.transform = fit < 1 ? 'scale(' + fit + ')' : '';
      frame.style.left = Math.max(0, Math.floor((800 - outerWidth * fit) / 2)) + 'px';
      frame.style.top = Math.max(0, Math.floor((600 - outerHeight * fit) / 2)) + 'px';
    }
  },

  sotnelov_window_show__deps: ['$Page'],
  sotnelov_window_show: function(id, modal) {
    var frame = Page.items[id];
    frame.hidden = false;
    Page.desk.append(frame);  // over the others
    if (modal && Page.modals.indexOf(frame) < 0) Page.modals.push(frame);
    Page.Layer();
  },

  sotnelov_window_hide__deps: ['$Page'],
  sotnelov_window_hide: function(id) {
    var frame = Page.items[id];
    frame.hidden = true;
    var at = Page.modals.indexOf(frame);
    if (at >= 0) Page.modals.splice(at, 1);
    Page.Layer();
  },

  sotnelov_window_destroy__deps: ['$Page'],
  sotnelov_window_destroy: function(id) {
    var frame = Page.items[id];
    var at = Page.modals.indexOf(frame);
    if (at >= 0) Page.modals.splice(at, 1);
    frame.remove();
    Page.items[id] = null;
    Page.Layer();
  },

  // Kinds: 0 a label, 1 a button, 2 a shape, 3 an image, 4 a text field, 5 a list, 6 a drop-down
  // list.
  sotnelov_control_new__deps: ['$Page'],
  sotnelov_control_new: function(windowId, kind) {
    var element;
    if (kind >= 4) {
      element = Page.NewField(kind, false);
      Page.items[windowId].sotnelovClient.append(element);
      return Page.New(element);
    }
    if (kind === 1) {
      element = document.createElement('button');
      element.className = 'button';
      element.addEventListener('click', function(event) {
        Page.Post({kind: 2, target: element.sotnelovId});
      });
    } else if (kind === 3) {
      element = document.createElement('img');
      element.className = 'image';
      element.alt = '';
      element.draggable = false;
    } else {
      element = document.createElement('div');
      element.className = kind === 2 ? 'shape' : 'label';
      // A shape is drawing alone, as on the desktop, where readers pass over it.
      if (kind === 2) element.setAttribute('aria-hidden', 'true');
    }
    element.tabIndex = -1;
    if (kind !== 1) {
      // A press acts as the mouse button goes down, and takes no focus.
      element.addEventListener('mousedown', function(event) { event.preventDefault(); });
      element.addEventListener('pointerdown', function(event) {
        Page.Post({kind: 1, target: element.sotnelovId});
      });
      // A click with no pointer behind it is a screen reader's press.
      element.addEventListener('click', function(event) {
        if (event.detail === 0) Page.Post({kind: 2, target: element.sotnelovId});
      });
    }
    Page.items[windowId].sotnelovClient.append(element);
    return Page.New(element);
  },

  sotnelov_control_place__deps: ['$Page'],
  sotnelov_control_place: function(id, left, top, width, height, visible, enabled, hand) {
    var element = Page.items[id];
    var style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = Math.max(0, width) + 'px';
    style.height = Math.max(0, height) + 'px';
    element.hidden = !visible;
    if (['BUTTON', 'INPUT', 'TEXTAREA', 'SELECT'].indexOf(element.tagName) >= 0) {
      element.disabled = !enabled;
    } else if (enabled) {
      element.removeAttribute('aria-disabled');
    } else {
      element.setAttribute('aria-disabled', 'true');
    }
    style.cursor = hand ? 'pointer' : '';
  },

  sotnelov_control_destroy__deps: ['$Page'],
  sotnelov_control_destroy: function(id) {
    Page.items[id].remove();
    Page.items[id] = null;
  },

  sotnelov_label_sync__deps: ['$Page', '$LabelText'],
  sotnelov_label_sync: function(id, caption, spoken, font, pixels, bold, color, background,
                                align, wrap, panel, pressable, focusFrame) {
    var element = Page.items[id];
    caption = UTF8ToString(caption);
    spoken = UTF8ToString(spoken);
    var style = element.style;
    style.color = UTF8ToString(color);
    style.background = UTF8ToString(background);
    style.setProperty('--focus-frame', focusFrame + 'px');
    // The text as shown, and the name a screen reader speaks where it says more than that.
    if (!element.sotnelovShown) {
      element.sotnelovShown = document.createElement('span');
      element.sotnelovSpoken = document.createElement('span');
      element.sotnelovSpoken.className = 'spoken';
      element.append(element.sotnelovShown, element.sotnelovSpoken);
    }
    LabelText.Lay(element, element.sotnelovShown, caption, UTF8ToString(font), pixels, bold, align,
                  wrap);
    var shownText = element.sotnelovShown.textContent;
    var differs = spoken !== shownText;
    var role = panel ? 'group' : pressable ? 'button' : null;
    // A panel or a button carries its name itself; static text reads what it holds.
    Page.Text(element.sotnelovSpoken, differs && !role ? spoken : '');
    if (differs || role) {
      element.sotnelovShown.setAttribute('aria-hidden', 'true');
    } else {
      element.sotnelovShown.removeAttribute('aria-hidden');
    }
    if (role) {
      element.setAttribute('role', role);
      element.setAttribute('aria-label', spoken);
    } else {
      element.removeAttribute('role');
      element.removeAttribute('aria-label');
    }
    // What the window's panel is told, the screen reader hears at once.
    if (panel && element.sotnelovAnnounced !== spoken) {
      element.sotnelovAnnounced = spoken;
      if (Page.live && spoken) Page.live.textContent = spoken;
    }
  },

  sotnelov_button_sync__deps: ['$Page'],
  sotnelov_button_sync: function(id, caption, font, pixels, bold, color, focusFrame) {
    var element = Page.items[id];
    Page.SetCaption(element, UTF8ToString(caption));
    Page.Font(element, UTF8ToString(font), pixels, bold);
    element.style.setProperty('--text', UTF8ToString(color));
    element.style.setProperty('--focus-frame', focusFrame + 'px');
  },

  // The outline starts half the pen inside the corner and runs through the pixels' centres;
  // a rounded one's corner is a quarter of its shorter side.
  sotnelov_shape_sync__deps: ['$Page'],
  sotnelov_shape_sync: function(id, rounded, width, height, pen, penColor, brushColor) {
    var element = Page.items[id];
    pen = Math.max(1, pen);
    penColor = UTF8ToString(penColor);
    brushColor = UTF8ToString(brushColor);
    var key = [rounded, width, height, pen, penColor, brushColor].join();
    if (element.sotnelovKey === key) return;
    element.sotnelovKey = key;
    element.textContent = '';
    var outlineWidth = width - pen + 1, outlineHeight = height - pen + 1;
    if (outlineWidth <= 0 || outlineHeight <= 0) return;
    var inset = Math.floor(pen / 2), outside = Math.floor((pen - 1) / 2);
    var left = inset, top = inset;
    var right = left + outlineWidth - 1, bottom = top + outlineHeight - 1;
    if (!rounded) {
      var box = document.createElement('div');
      box.style.cssText = 'position:absolute;box-sizing:border-box;left:' + (left - outside) +
          'px;top:' + (top - outside) + 'px;width:' + (right - left + 1 + 2 * outside) +
          'px;height:' + (bottom - top + 1 + 2 * outside) + 'px;border:' + pen + 'px solid ' +
          penColor + ';background:' + brushColor;
      element.append(box);
      return;
    }
    var corner = Math.floor(Math.min(outlineWidth, outlineHeight) / 4) / 2;
    var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    var rect = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
    rect.setAttribute('x', left + 0.5);
    rect.setAttribute('y', top + 0.5);
    rect.setAttribute('width', right - left);
    rect.setAttribute('height', bottom - top);
    rect.setAttribute('rx', corner);
    rect.setAttribute('ry', corner);
    rect.setAttribute('fill', brushColor);
    rect.setAttribute('stroke', penColor);
    rect.setAttribute('stroke-width', pen);
    svg.append(rect);
    element.append(svg);
  },

  sotnelov_image_load__deps: ['$Page'],
  sotnelov_image_load: function(id, name) {
    var picture = document.getElementById('picture-' + UTF8ToString(name));
    if (picture) Page.items[id].src = picture.getAttribute('src');
  },

  sotnelov_edit_sync__deps: ['$Page'],
  sotnelov_edit_sync: function(id, text, wrap, readOnly, name, description, font, pixels, bold,
                               color) {
    var element = Page.items[id];
    if (element.tagName !== (wrap ? 'TEXTAREA' : 'INPUT')) {
      element = Page.Replace(id, Page.NewField(4, wrap));
    }
    text = UTF8ToString(text);
    // Set only where it differs: the text typed and taken stays, and so does the caret.
    if (element.value !== text) {
      var focused = document.activeElement === element;
      var start = element.selectionStart, end = element.selectionEnd;
      element.value = text;
      // A line break made a blank leaves the caret where it was.
      if (focused) {
        element.setSelectionRange(Math.min(start, text.length), Math.min(end, text.length));
      }
    }
    element.readOnly = !!readOnly;
    Page.Name(element, UTF8ToString(name), UTF8ToString(description));
    Page.Font(element, UTF8ToString(font), pixels, bold);
    element.style.color = UTF8ToString(color);
  },

  sotnelov_edit_text__deps: ['$Page'],
  sotnelov_edit_text: function(id, text, room) {
    var value = Page.items[id].value;
    var needed = lengthBytesUTF8(value) + 1;
    if (needed <= room) stringToUTF8(value, text, room);
    return needed;
  },

  sotnelov_list_sync__deps: ['$Page'],
  sotnelov_list_sync: function(id, items, count, index, name, description, font, pixels, bold,
                               color) {
    var element = Page.items[id];
    var texts = [];
    for (var i = 0; i < count; ++i) texts.push(UTF8ToString(HEAP32[(items >> 2) + i]));
    var key = JSON.stringify(texts);
    if (element.sotnelovItems !== key) {
      element.sotnelovItems = key;
      element.textContent = '';
      texts.forEach(function(text) {
        var option = document.createElement('option');
        option.textContent = text;
        element.append(option);
      });
    }
    // A list shows its items as rows (a size of 1 would make it a drop-down list).
    if (element.classList.contains('list')) element.size = Math.max(2, count);
    if (element.selectedIndex !== index) element.selectedIndex = index;
    Page.Name(element, UTF8ToString(name), UTF8ToString(description));
    Page.Font(element, UTF8ToString(font), pixels, bold);
    element.style.color = UTF8ToString(color);
  },

  sotnelov_list_index__deps: ['$Page'],
  sotnelov_list_index: function(id) {
    return Page.items[id].selectedIndex;
  },

  sotnelov_focus__deps: ['$Page'],
  sotnelov_focus: function(id) {
    var element = Page.items[id];
    if (!element) return;
    if (element.sotnelovClient) {
      element.sotnelovClient.tabIndex = -1;
      element.sotnelovClient.focus({preventScroll: true});
    } else {
      element.focus({preventScroll: true});
    }
  },

  sotnelov_focused__deps: ['$Page'],
  sotnelov_focused: function() {
    var focus = document.activeElement;
    return focus && focus.sotnelovId && !focus.sotnelovClient ? focus.sotnelovId : 0;
  },

  // The caption's size on one line, "&" marks left out, as the desktop measures it.
  sotnelov_measure__deps: ['$Page'],
  sotnelov_measure: function(text, font, pixels, bold, size) {
    font = UTF8ToString(font);
    var metrics = Page.Metrics(font, pixels, bold);
    Page.ruler.font = Page.Face(font, bold).replace('{size}', pixels);
    var shown = UTF8ToString(text).replace(/&(.)/g, '$1');
    HEAP32[size >> 2] = Math.ceil(Page.ruler.measureText(shown).width);
    HEAP32[(size >> 2) + 1] = metrics.ascent + metrics.descent;
  },

  // The next thing the player did: its kind (0 when nothing waits), its target's id, and for a
  // key its code and modifiers. Kinds: 1 a mouse button down, 2 a press (a button's click, or a
  // screen reader's action), 3 a key, 4 a window's close box, 5 a field's change, 6 a command of
  // the page's own, named by its code (see OwnSets.js).
  sotnelov_next_event__deps: ['$Page'],
  sotnelov_next_event: function(target, flags, code, room) {
    var event = Page.queue.shift();
    if (!event) return 0;
    HEAP32[target >> 2] = event.target || 0;
    HEAP32[flags >> 2] = event.flags || 0;
    stringToUTF8(event.code || '', code, room);
    return event.kind;
  },

  // Gives the page its turn until the player does something or the milliseconds have passed.
  sotnelov_wait__deps: ['$Page'],
  sotnelov_wait: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (Page.queue.length) {
        wakeUp(0);
        return;
      }
      var timer = null, woken = false;
      var finish = function(waited) {
        if (woken) return;
        woken = true;
        clearTimeout(timer);
        Page.wake = null;
        wakeUp(waited);
      };
      if (milliseconds >= 0) {
        timer = setTimeout(function() { finish(1); }, milliseconds);
      } else {
        // Until the next frame is painted: a task queued from its animation frame runs once the
        // frame is out. A hidden page has no frames, and goes on a little later.
        requestAnimationFrame(function() { setTimeout(function() { finish(1); }, 0); });
        timer = setTimeout(function() { finish(1); }, 250);
      }
      Page.wake = function() { finish(0); };
    });
  },
});

// What a program that measures texts (the set authors' checker and editor) asks of a label: where
// the pixels of a caption lie, and whether its font has a letter. A caption is laid out by the
// page itself, in an element styled as the label's is (LabelText.Lay, which the label uses too),
// out of sight; its words are then drawn on a canvas where the page put them, and the canvas's
// pixels read, since a page cannot read the pixels of its own elements.
mergeInto(LibraryManager.library, {
  $LabelText__deps: ['$Page'],
  $LabelText: {
    gauge: null,  // made at the first measure (Gauge)

    // Styles a label's element, and the element of its shown text, to show the caption; returns
    // the font's metrics.
    Lay: function(element, shown, caption, name, pixels, bold, align, wrap) {
      var metrics = Page.Font(element, name, pixels, bold);
      element.style.textAlign = ['left', 'right', 'center'][align];
      element.style.whiteSpace = wrap ? 'pre-wrap' : 'pre';
      Page.SetCaption(shown, caption);
      // The first line's baseline where the desktop puts it: the ascent below the top, and lower
      // by what the tallest letters need, not by half the gap between lines.
      shown.style.position = 'relative';
      shown.style.top = (metrics.above - Math.floor(metrics.gap / 2)) + 'px';
      return metrics;
    },

    // The hidden label the captions are laid out in, untouched by the desk's scale, and a canvas.
    Gauge: function() {
      if (LabelText.gauge) return LabelText.gauge;
      var box = document.createElement('div');
      box.setAttribute('aria-hidden', 'true');
      box.style.cssText = 'position:absolute;left:0;top:0;width:0;height:0;overflow:hidden;' +
          'visibility:hidden;pointer-events:none';
      var label = document.createElement('div');
      label.className = 'label';
      var shown = document.createElement('span');
      label.append(shown);
      var probe = document.createElement('div');
      probe.className = 'label';
      box.append(label, probe);
      document.body.append(box);
      var canvas = document.createElement('canvas');
      LabelText.gauge = {label: label, shown: shown, probe: probe, baselines: {}, shows: {},
                         canvas: canvas,
                         context: canvas.getContext('2d', {willReadFrequently: true})};
      return LabelText.gauge;
    },

    // How far below the top of a letter's box the page puts its baseline, in this font.
    Baseline: function(name, pixels, bold) {
      var gauge = LabelText.Gauge();
      var key = name + '/' + pixels + '/' + bold;
      if (key in gauge.baselines) return gauge.baselines[key];
      var probe = gauge.probe;
      Page.Font(probe, name, pixels, bold);
      probe.textContent = 'x';
      // An empty inline block stands on the baseline.
      var marker = document.createElement('span');
      marker.style.cssText = 'display:inline-block;width:0;height:0';
      probe.append(marker);
      var range = document.createRange();
      range.selectNodeContents(probe.firstChild);
      var below = marker.getBoundingClientRect().bottom - range.getBoundingClientRect().top;
      gauge.baselines[key] = below;
      return below;
    },

    // See TLabel::InkBounds: [left, top, right, bottom] in the label's pixels, null for none.
    Ink: function(caption, name, pixels, bold, align, wrap, width, height) {
      var gauge = LabelText.Gauge();
      gauge.label.style.width = Math.max(0, width) + 'px';
      gauge.label.style.height = Math.max(0, height) + 'px';
      LabelText.Lay(gauge.label, gauge.shown, caption, name, pixels, bold, align, wrap);
      var below = LabelText.Baseline(name, pixels, bold);
      var origin = gauge.label.getBoundingClientRect();
      // The lines of words as the page placed them, each word drawn at once so that its letters
      // keep their kerning, and the access keys' underlines; blanks colour nothing.
      var lines = [], line = null, layout = null, word = null;
      var range = document.createRange();
      var texts = document.createTreeWalker(gauge.shown, NodeFilter.SHOW_TEXT);
      for (var node = texts.nextNode(); node; node = texts.nextNode()) {
        var underlined = node.parentNode !== gauge.shown;
        for (var i = 0; i < node.data.length;) {
          var size = node.data.codePointAt(i) > 0xFFFF ? 2 : 1;
          var letter = node.data.substr(i, size);
          range.setStart(node, i);
          range.setEnd(node, i + size);
          i += size;
          if (/\s/.test(letter)) {
            word = null;
            continue;
          }
          var box = range.getBoundingClientRect();
          var left = box.left - origin.left, right = box.right - origin.left;
          var top = box.top - origin.top, bottom = box.bottom - origin.top;
          if (box.width === 0 && box.height === 0) {
            // A mark that belongs to the letter before it.
            if (word) word.text += letter;
            continue;
          }
          if (!line || Math.abs(line.top - top) > 0.5) {
            line = {top: top, bottom: bottom, words: [], underlines: []};
            lines.push(line);
            word = null;
          }
          if (!word) {
            word = {text: '', left: left};
            line.words.push(word);
          }
          word.text += letter;
          word.left = Math.min(word.left, left);
          line.bottom = Math.max(line.bottom, bottom);
          if (underlined) line.underlines.push({left: left, right: right});
          layout = layout ? {left: Math.min(layout.left, left), top: Math.min(layout.top, top),
                             right: Math.max(layout.right, right),
                             bottom: Math.max(layout.bottom, bottom)} :
                            {left: left, top: top, right: right, bottom: bottom};
        }
      }
      if (!layout) return null;
      // A word wider than the label sticks out at its sides, whatever the letters look like.
      if (layout.left < -0.01 || layout.right > width + 0.01) {
        return [Math.floor(layout.left), Math.floor(layout.top), Math.ceil(layout.right),
                Math.ceil(layout.bottom)];
      }
      // Each line drawn in a canvas of the label's width, with room on every side: a canvas as
      // high as a long caption's lines would be more than a browser draws.
      var room = 8 + Math.ceil(pixels / 2);
      var ink = null;
      lines.forEach(function(each) {
        var found = LabelText.LineInk(each, name, pixels, bold, Math.max(0, width), below, room);
        if (!found) return;
        ink = ink ? [Math.min(ink[0], found[0]), Math.min(ink[1], found[1]),
                     Math.max(ink[2], found[2]), Math.max(ink[3], found[3])] : found;
      });
      return ink;
    },

    // The box of the pixels a line of Ink colours, in the label's pixels, null for none.
    LineInk: function(line, name, pixels, bold, width, below, room) {
      var gauge = LabelText.Gauge(), canvas = gauge.canvas, context = gauge.context;
      var top = Math.floor(line.top);
      canvas.width = width + 2 * room;
      canvas.height = Math.ceil(line.bottom) - top + 2 * room;
      context.font = Page.Face(name, bold).replace('{size}', pixels);
      context.textBaseline = 'alphabetic';
      context.fillStyle = '#000';
      var baseline = room + line.top - top + below;
      line.words.forEach(function(word) {
        context.fillText(word.text, room + word.left, baseline);
      });
      // An access key's underline as Chromium draws it: a tenth of the font's size thick, on
      // whole pixels, below the baseline by half that and at least a pixel.
      var thickness = pixels / 10;
      line.underlines.forEach(function(letter) {
        var left = Math.round(letter.left);
        context.fillRect(room + left, Math.round(baseline) + Math.max(1, Math.ceil(thickness / 2)),
                         Math.round(letter.right) - left, Math.max(1, Math.floor(thickness)));
      });
      var wide = canvas.width, high = canvas.height;
      var drawn = context.getImageData(0, 0, wide, high).data;
      // Plain numbers, no array per pixel: the editor measures every text of six sets.
      var left = wide, upper = high, right = -1, lower = -1;
      for (var y = 0; y < high; ++y) {
        var alpha = y * wide * 4 + 3;
        for (var x = 0; x < wide; ++x, alpha += 4) {
          if (drawn[alpha] === 0) continue;
          if (x < left) left = x;
          if (x > right) right = x;
          if (upper === high) upper = y;
          lower = y;
        }
      }
      if (right < 0) return null;
      return [left - room, upper - room + top, right + 1 - room, lower + 1 - room + top];
    },

    // The first family of the label's font, the page's own for the game's fonts.
    Family: function(name, bold) {
      var families = Page.Face(name, bold).replace(/^\S+ \{size\}px /, '');
      return families.split(',')[0].trim();
    },

    // The character drawn in the font at 32 pixels: its advance and the canvas's pixels.
    Picture: function(font, text) {
      var gauge = LabelText.Gauge(), canvas = gauge.canvas, context = gauge.context;
      canvas.width = 96;
      canvas.height = 64;
      context.font = font;
      context.textBaseline = 'alphabetic';
      context.fillStyle = '#000';
      context.fillText(text, 24, 44);
      return {advance: context.measureText(text).width,
              pixels: context.getImageData(0, 0, canvas.width, canvas.height).data};
    },

    // Whether two pictures of Picture are the same.
    Same: function(one, other) {
      if (one.advance !== other.advance) return false;
      for (var i = 3; i < one.pixels.length; i += 4) {
        if (one.pixels[i] !== other.pixels[i]) return false;
      }
      return true;
    },

    // Whether the label's font itself has a letter for the character. The page's fonts are cut to
    // the letters a set can show, and the browser draws any other in a font of the system's, or,
    // where none has it, as the first font's sign for a missing letter; so the question is put to
    // the browser's own drawing. The character is drawn after the label's font and after a family
    // no page has, each followed by the same fallback: where the label's font lacks it, the
    // fallback draws both alike. Where no font has it, the two signs for a missing letter differ,
    // so the first is also held against the label's font's sign, drawn for U+10FFFF, which no
    // font has. (document.fonts.check cannot tell: it says only whether a font is still loading,
    // not which letters it has.) A character that draws nothing either way, as a soft hyphen,
    // shows nothing wrong in its place.
    Shows: function(name, bold, code) {
      var gauge = LabelText.Gauge();
      var key = name + '/' + bold + '/' + code;
      if (key in gauge.shows) return gauge.shows[key];
      var size = (bold ? '700' : '400') + ' 32px ';
      var font = size + LabelText.Family(name, bold) + ', monospace';
      var text = String.fromCodePoint(code);
      var own = LabelText.Picture(font, text);
      var fallback = LabelText.Picture(size + '"sotnelov no such font", monospace', text);
      var shows;
      if (LabelText.Same(own, fallback)) {
        shows = fallback.advance === 0 && fallback.pixels.every(function(value, i) {
          return i % 4 !== 3 || value === 0;
        });
      } else {
        shows = !LabelText.Same(own, LabelText.Picture(font, String.fromCodePoint(0x10FFFF)));
      }
      gauge.shows[key] = shows;
      return shows;
    },
  },

  // The box of the pixels the caption colours in the label into box[0..3] (left, top, right,
  // bottom); all 0 where it colours none.
  sotnelov_label_ink__deps: ['$LabelText'],
  sotnelov_label_ink: function(caption, font, pixels, bold, align, wrap, width, height, box) {
    var ink = typeof document === 'undefined' ? null :
        LabelText.Ink(UTF8ToString(caption), UTF8ToString(font), pixels, bold, align, wrap,
                      width, height);
    for (var i = 0; i < 4; ++i) HEAP32[(box >> 2) + i] = ink ? ink[i] : 0;
  },

  sotnelov_label_shows__deps: ['$LabelText'],
  sotnelov_label_shows: function(font, bold, character) {
    if (typeof document === 'undefined') return 1;
    return LabelText.Shows(UTF8ToString(font), bold, character) ? 1 : 0;
  },

  sotnelov_label_family__deps: ['$LabelText'],
  sotnelov_label_family: function(font, bold, family, room) {
    stringToUTF8(LabelText.Family(UTF8ToString(font), bold).replace(/"/g, ''), family, room);
  },
});
