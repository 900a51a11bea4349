// The input: the keys, and fingers and gamepads, which reach the game as keys too: an
// on-screen arrow held is its key held, and a swipe is an arrow's tap; a pad's D-pad and
// stick hold the arrows. Members of the page's `vorango` object (web/draw.js), and the game's
// calls that read them.
Object.assign(LibraryManager.library.$vorango, {
  events: [],
  // The keys held on the keyboard, and each finger or button pressed with what it does.
  held: {},
  fingers: {},
  // How far a finger moves, in CSS px, before it makes a tap: a thumb's short flick.
  swipeDistance: 24,
  // A pad of the standard mapping holds an arrow with its D-pad's buttons, or with its left
  // stick (axes 0 and 1) moved past half way, the larger axis winning.
  padButtons: {12: 'ArrowUp', 13: 'ArrowDown', 14: 'ArrowLeft', 15: 'ArrowRight'},
  deadZone: 0.5,
  // SFML's key codes, for the keys that the game reads.
  keys: {Escape: {{{ SFML.Key.Escape }}}, ArrowLeft: {{{ SFML.Key.Left }}},
         ArrowRight: {{{ SFML.Key.Right }}}, ArrowUp: {{{ SFML.Key.Up }}},
         ArrowDown: {{{ SFML.Key.Down }}}},

  push: function(type, key) {
    if (!vorango.stats.ended) vorango.events.push([type, key]);
  },
  // A key counts as held while the keyboard or a finger holds it.
  isHeld: function(code) {
    if (vorango.held[code]) return true;
    for (var id in vorango.fingers) {
      if (vorango.fingers[id].code === code) return true;
    }
    return false;
  },
  // A finger's arrow changes: the old one is let go, the new one pressed.
  hold: function(finger, code) {
    var old = finger.code;
    if (old === code) return;
    finger.code = code;
    if (old !== undefined) vorango.push({{{ SFML.Event.KeyReleased }}}, old);
    if (code !== undefined) vorango.push({{{ SFML.Event.KeyPressed }}}, code);
    vorango.showHeld();
  },
  showHeld: function() {
    document.querySelectorAll('#arrows button').forEach(function(button) {
      button.classList.toggle('held', vorango.isHeld(vorango.keys[button.dataset.key]));
    });
  },
  arrowAt: function(x, y) {
    var element = document.elementFromPoint(x, y);
    var button = element && element.closest('#arrows button');
    return button ? vorango.keys[button.dataset.key] : undefined;
  },
  // A finger that has come far enough from where it was taps the arrow of its way, once for
  // each way it takes.
  swipe: function(finger, x, y) {
    var dx = x - finger.x, dy = y - finger.y;
    if (finger.pinch || Math.max(Math.abs(dx), Math.abs(dy)) < vorango.swipeDistance) return;
    var code = Math.abs(dx) > Math.abs(dy) ?
        (dx > 0 ? {{{ SFML.Key.Right }}} : {{{ SFML.Key.Left }}}) :
        (dy > 0 ? {{{ SFML.Key.Down }}} : {{{ SFML.Key.Up }}});
    finger.x = x;
    finger.y = y;
    if (code === finger.last) return;
    finger.last = code;
    vorango.push({{{ SFML.Event.KeyPressed }}}, code);
    vorango.push({{{ SFML.Event.KeyReleased }}}, code);
  },
  // The arrow that a pad holds now, if any.
  padArrow: function(pad) {
    if (pad.mapping !== 'standard') return undefined;
    for (var button in vorango.padButtons) {
      if (pad.buttons[button] && pad.buttons[button].pressed) {
        return vorango.keys[vorango.padButtons[button]];
      }
    }
    var x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (Math.max(Math.abs(x), Math.abs(y)) < vorango.deadZone) return undefined;
    var way = Math.abs(x) > Math.abs(y) ? (x > 0 ? 'ArrowRight' : 'ArrowLeft') :
                                          (y > 0 ? 'ArrowDown' : 'ArrowUp');
    return vorango.keys[way];
  },
  // Each pad is a finger on the arrows, 'g' and its index, read on every animation frame: an
  // arrow that any poll sees held is pressed, as a key's tap is, and a pad that is gone lets
  // go. Where the host's Permissions Policy forbids pads, the page plays without them.
  pollPads: function() {
    // A poll that the browser runs once more after hiding the page would hold again what
    // the hidden page has let go.
    if (document.hidden) {
      requestAnimationFrame(vorango.pollPads);
      return;
    }
    var pads;
    try {
      pads = navigator.getGamepads ? navigator.getGamepads() : [];
    } catch (error) {
      return;
    }
    var present = {};
    for (var i = 0; i < pads.length; ++i) {
      var pad = pads[i];
      if (!pad || !pad.connected) continue;
      var id = 'g' + pad.index;
      present[id] = true;
      if (!vorango.fingers[id]) vorango.fingers[id] = {onArrows: true, pad: true};
      vorango.hold(vorango.fingers[id], vorango.padArrow(pad));
    }
    for (var finger in vorango.fingers) {
      if (vorango.fingers[finger].pad && !present[finger]) {
        vorango.hold(vorango.fingers[finger], undefined);
        delete vorango.fingers[finger];
      }
    }
    requestAnimationFrame(vorango.pollPads);
  },
  // Keys and fingers let go in another window, or while the page was hidden, would read as
  // held for ever.
  letGo: function() {
    vorango.held = {};
    vorango.fingers = {};
    vorango.showHeld();
    vorango.push({{{ SFML.Event.LostFocus }}}, {{{ SFML.Key.Unknown }}});
  },
  listen: function() {
    // A key press or release: SFML's KeyPressed or KeyReleased.
    var key = function(type, down) {
      return function(event) {
        var code = vorango.keys[event.code];
        if (code === undefined) code = {{{ SFML.Key.Unknown }}};
        // Arrows steer the snake, never the page.
        if (code >= {{{ SFML.Key.Left }}}) event.preventDefault();
        if (code >= 0) vorango.held[code] = down;
        vorango.push(type, code);
      };
    };
    window.addEventListener('keydown', key({{{ SFML.Event.KeyPressed }}}, true));
    window.addEventListener('keyup', key({{{ SFML.Event.KeyReleased }}}, false));
    window.addEventListener('blur', vorango.letGo);
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) vorango.letGo();
    });
    window.addEventListener('focus', function() {
      vorango.push({{{ SFML.Event.GainedFocus }}}, {{{ SFML.Key.Unknown }}});
    });
    vorango.canvas.addEventListener('mousemove', function() {
      vorango.push({{{ SFML.Event.MouseMoved }}}, {{{ SFML.Key.Unknown }}});
    });
    vorango.listenToFingers();
    requestAnimationFrame(vorango.pollPads);
    new ResizeObserver(vorango.fit).observe(vorango.canvas.parentNode);
    vorango.watchDensity();
  },
  // A touch on an arrow holds it, and a finger that slides onto another arrow holds that one
  // instead; a finger elsewhere swipes. Two fingers off the arrows pinch, and steer nothing.
  // The fingers are keyed by path: 'p' and a pointer's id, 't' and a touch's identifier.
  fingerDown: function(id, x, y) {
    var code = vorango.arrowAt(x, y);
    var finger = {x: x, y: y, onArrows: code !== undefined};
    if (!finger.onArrows) {
      for (var other in vorango.fingers) {
        if (!vorango.fingers[other].onArrows) finger.pinch = vorango.fingers[other].pinch = true;
      }
    }
    vorango.fingers[id] = finger;
    if (finger.onArrows) vorango.hold(finger, code);
    // A touch in a host's frame gives the game the keys, as a click does.
    window.focus();
    vorango.canvas.focus({preventScroll: true});
    return finger;
  },
  fingerMove: function(id, x, y) {
    var finger = vorango.fingers[id];
    if (!finger) return;
    if (finger.onArrows) vorango.hold(finger, vorango.arrowAt(x, y));
    else vorango.swipe(finger, x, y);
  },
  // A quick swipe may reach the page as a touch and a lift alone, so the lift swipes too; a
  // cancel does not.
  fingerUp: function(id, x, y, lifted) {
    var finger = vorango.fingers[id];
    if (!finger) return;
    if (lifted && !finger.onArrows) vorango.swipe(finger, x, y);
    vorango.hold(finger, undefined);
    delete vorango.fingers[id];
  },
  // Each touch takes one path, chosen as it starts: Pointer Events where a touch pointer
  // comes down for it first, as in Chromium, Firefox and Safari; Touch Events where only
  // touchstart comes, as in WebKitGTK. Both kinds of event exist in every engine, and a touch
  // taken twice would be two fingers, a pinch.
  listenToFingers: function() {
    var pointersDown = [], byPointer = {};
    document.addEventListener('pointerdown', function(event) {
      // The mouse holds an arrow too, with its main button, but shows none. Another button's
      // release may never come as a pointerup once its menu is prevented (WebKitGTK), which
      // would leave a finger down for ever, and every touch after it a pinch.
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      if (event.pointerType !== 'mouse') document.body.classList.add('touched');
      if (event.pointerType === 'touch') {
        pointersDown.push({id: event.pointerId, x: event.clientX, y: event.clientY});
      }
      // A touch pointer stays with the element it touched first; the arrows are hit-tested.
      if (event.target.hasPointerCapture && event.target.hasPointerCapture(event.pointerId)) {
        event.target.releasePointerCapture(event.pointerId);
      }
      var finger = vorango.fingerDown('p' + event.pointerId, event.clientX, event.clientY);
      // No focus for the button, and no click: the arrow is held from its touch.
      if (finger.onArrows) event.preventDefault();
    });
    document.addEventListener('pointermove', function(event) {
      vorango.fingerMove('p' + event.pointerId, event.clientX, event.clientY);
    });
    var lift = function(event) {
      pointersDown = pointersDown.filter(function(p) { return p.id !== event.pointerId; });
      vorango.fingerUp('p' + event.pointerId, event.clientX, event.clientY,
                       event.type === 'pointerup');
    };
    document.addEventListener('pointerup', lift);
    document.addEventListener('pointercancel', lift);
    // A touch that a touch pointer came down for, at the same point, is that pointer's.
    var taken = function(touch) {
      for (var i = 0; i < pointersDown.length; ++i) {
        var p = pointersDown[i];
        if (Math.abs(p.x - touch.clientX) < 1 && Math.abs(p.y - touch.clientY) < 1) {
          pointersDown.splice(i, 1);
          return true;
        }
      }
      return false;
    };
    var touches = function(handle) {
      return function(event) {
        if (event.type === 'touchstart') document.body.classList.add('touched');
        for (var i = 0; i < event.changedTouches.length; ++i) {
          var touch = event.changedTouches[i];
          if (event.type === 'touchstart' && taken(touch)) byPointer[touch.identifier] = true;
          if (byPointer[touch.identifier]) {
            if (event.type === 'touchend' || event.type === 'touchcancel') {
              delete byPointer[touch.identifier];
            }
            continue;
          }
          handle('t' + touch.identifier, touch.clientX, touch.clientY, event.type);
        }
        // No zoom, menu, selection, focus or click of its own for any touch, the pointers'
        // too: WebKitGTK zooms on a pinch whose touch events go unprevented, whatever the
        // touch-action.
        if (event.cancelable) event.preventDefault();
      };
    };
    document.addEventListener('touchstart', touches(vorango.fingerDown), {passive: false});
    document.addEventListener('touchmove', touches(vorango.fingerMove), {passive: false});
    var ended = function(id, x, y, type) { vorango.fingerUp(id, x, y, type === 'touchend'); };
    document.addEventListener('touchend', touches(ended), {passive: false});
    document.addEventListener('touchcancel', touches(ended), {passive: false});
    // No menu, callout, selection, page scroll or zoom under a finger.
    var prevent = function(event) { event.preventDefault(); };
    document.addEventListener('contextmenu', prevent);
    document.addEventListener('selectstart', prevent);
    document.addEventListener('touchmove', prevent, {passive: false});
    document.addEventListener('gesturestart', prevent);
    document.addEventListener('dblclick', prevent);
  }
});

mergeInto(LibraryManager.library, {
  vorangoNextEvent__deps: ['$vorango'],
  vorangoNextEvent: function(key) {
    var event = vorango.events.shift();
    if (!event) return -1;
    HEAP32[key >> 2] = event[1];
    return event[0];
  },

  vorangoKeyHeld__deps: ['$vorango'],
  vorangoKeyHeld: function(key) {
    return vorango.isHeld(key) ? 1 : 0;
  }
});
