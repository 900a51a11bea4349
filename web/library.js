// The browser's side of the web layer: one WebGL canvas drawn as SFML draws, the keys, the
// fonts the page has loaded and the texts, which the browser draws into textures. Fingers reach
// the game as keys too: an on-screen arrow held is its key held, and a swipe is an arrow's tap;
// and so do gamepads, whose D-pad and stick hold the arrows.
mergeInto(LibraryManager.library, {
  $vorango: {
    canvas: null,
    gl: null,
    shapes: null,
    texts: null,
    buffer: null,
    // Device pixels to one of the game's pixels: 2 on a display of double density.
    scale: 1,
    size: [800, 600],
    view: [400, 300, 800, 600],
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
    // What the frame in progress has drawn, and the last frame shown, drawn again after a
    // relayout has cleared the canvas.
    frame: [],
    shown: [],
    textures: [null],
    // The frame counts and times that the tests and benchmarks read.
    stats: {frames: 0, firstFrame: 0, busy: 0, woken: 0, ended: false},
    // SFML's key codes, for the keys that the game reads.
    keys: {Escape: 36, ArrowLeft: 71, ArrowRight: 72, ArrowUp: 73, ArrowDown: 74},

    string: function(pointer) {
      var end = pointer;
      while (HEAPU8[end]) ++end;
      return new TextDecoder().decode(HEAPU8.subarray(pointer, end));
    },
    program: function(gl, vertexSource, fragmentSource) {
      var program = gl.createProgram();
      [[gl.VERTEX_SHADER, vertexSource], [gl.FRAGMENT_SHADER, fragmentSource]].forEach(function(s) {
        var shader = gl.createShader(s[0]);
        gl.shaderSource(shader, s[1]);
        gl.compileShader(shader);
        gl.attachShader(program, shader);
      });
      gl.bindAttribLocation(program, 0, 'point');
      gl.bindAttribLocation(program, 1, 'shade');
      gl.linkProgram(program);
      return program;
    },
    // The view's rectangle onto the whole canvas, y down, as SFML's projection maps it.
    project: function(program) {
      var gl = vorango.gl, v = vorango.view;
      gl.useProgram(program);
      gl.uniform4f(gl.getUniformLocation(program, 'view'), v[0], v[1], 2 / v[2], 2 / v[3]);
    },
    // Lines as SFML sets them: the first baseline one character size below the top, the next
    // ones a line spacing apart, the font's ascent and descent rounded to whole pixels.
    rasterize: function(text) {
      var gl = vorango.gl, scale = vorango.scale, lines = text.text.split('\n');
      var canvas = document.createElement('canvas');
      var context = canvas.getContext('2d');
      var font = text.size * scale + 'px "' + text.family + '"';
      context.font = font;
      var metrics = context.measureText('Hg');
      var spacing = Math.round((metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) / scale);
      var width = Math.max.apply(null, lines.map(function(line) {
        return context.measureText(line).width;
      }));
      canvas.width = Math.max(1, Math.ceil(width + 2 * scale));
      canvas.height = Math.ceil(((lines.length - 1) * spacing + text.size) * scale +
                                metrics.fontBoundingBoxDescent + 2 * scale);
      context.font = font;
      context.fillStyle = '#fff';
      lines.forEach(function(line, i) {
        context.fillText(line, 0, (text.size + i * spacing) * scale);
      });
      text.texture = gl.createTexture();
      text.width = canvas.width / scale;
      text.height = canvas.height / scale;
      gl.bindTexture(gl.TEXTURE_2D, text.texture);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, canvas);
    },
    batch: [],
    flush: function() {
      var batch = vorango.batch;
      if (!vorango.gl || batch.length === 0) return;
      var points = new Float32Array(batch);
      batch.length = 0;
      vorango.frame.push([vorango.drawShapes, points]);
      vorango.drawShapes(points);
    },
    clear: function(r, g, b, a) {
      var gl = vorango.gl;
      gl.clearColor(r / 255, g / 255, b / 255, a / 255);
      gl.clear(gl.COLOR_BUFFER_BIT);
    },
    drawShapes: function(points) {
      var gl = vorango.gl;
      vorango.project(vorango.shapes);
      gl.bindBuffer(gl.ARRAY_BUFFER, vorango.buffer);
      gl.bufferData(gl.ARRAY_BUFFER, points, gl.STREAM_DRAW);
      gl.enableVertexAttribArray(1);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 24, 0);
      gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 24, 8);
      gl.drawArrays(gl.TRIANGLES, 0, points.length / 6);
      gl.disableVertexAttribArray(1);
    },
    drawText: function(text, x, y, r, g, b, a) {
      var gl = vorango.gl;
      if (text.gone) return;
      if (!text.texture) vorango.rasterize(text);
      var program = vorango.texts;
      vorango.project(program);
      gl.uniform4f(gl.getUniformLocation(program, 'place'), x, y, text.width, text.height);
      gl.uniform4f(gl.getUniformLocation(program, 'color'), r / 255, g / 255, b / 255, a / 255);
      gl.bindTexture(gl.TEXTURE_2D, text.texture);
      gl.bindBuffer(gl.ARRAY_BUFFER, vorango.corners);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },
    // The largest 4:3 that fits the canvas's room. Its size and place are whole device pixels
    // that are whole layout units too (1/64 CSS px), a step of `grain` device pixels: placed
    // between them, the picture would be resampled and its edges blended.
    fit: function() {
      var canvas = vorango.canvas, size = vorango.size;
      var room = canvas.parentNode.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1, grain = 1;
      while (grain < 64 && Math.abs(grain * 64 / ratio - Math.round(grain * 64 / ratio)) > 1e-6) {
        ++grain;
      }
      var steps = function(pixels) { return Math.floor(pixels / grain) * grain; };
      var width = steps(Math.min(room.width * ratio, room.height * ratio * size[0] / size[1]));
      var height = Math.min(steps(room.height * ratio),
                            Math.round(width * size[1] / size[0] / grain) * grain);
      if (width < 1 || height < 1) return;
      var box = {width: width / ratio + 'px', height: height / ratio + 'px',
                 left: steps((room.width * ratio - width) / 2) / ratio + 'px',
                 top: steps((room.height * ratio - height) / 2) / ratio + 'px'};
      // The poster beneath, in the same place, so that no sliver of it shows beside the picture.
      [canvas, document.getElementById('poster')].forEach(function(element) {
        if (element) Object.assign(element.style, box);
      });
      vorango.resize(width, height);
    },
    // The drawing buffer is as many pixels as the canvas covers on the screen; the texts are
    // drawn again for a new scale, then the last frame.
    resize: function(width, height) {
      var canvas = vorango.canvas, gl = vorango.gl;
      if (canvas.width === width && canvas.height === height) return;
      canvas.width = width;
      canvas.height = height;
      gl.viewport(0, 0, width, height);
      if (vorango.scale !== width / vorango.size[0]) {
        vorango.scale = width / vorango.size[0];
        vorango.textures.forEach(function(text) {
          if (text && text.texture) {
            gl.deleteTexture(text.texture);
            text.texture = null;
          }
        });
      }
      vorango.shown.forEach(function(step) { step[0].apply(null, step.slice(1)); });
    },
    // A new density, as on another screen or when the page is zoomed, lays the canvas out anew.
    watchDensity: function() {
      matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener(
          'change', function() {
            vorango.fit();
            vorango.watchDensity();
          }, {once: true});
    },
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
      if (old !== undefined) vorango.push(6, old);
      if (code !== undefined) vorango.push(5, code);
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
      var code = Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 72 : 71) : (dy > 0 ? 74 : 73);
      finger.x = x;
      finger.y = y;
      if (code === finger.last) return;
      finger.last = code;
      vorango.push(5, code);
      vorango.push(6, code);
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
      vorango.push(2, -1);
    },
    listen: function() {
      // A key press or release: SFML's KeyPressed (5) or KeyReleased (6).
      var key = function(type, down) {
        return function(event) {
          var code = vorango.keys[event.code];
          if (code === undefined) code = -1;
          // Arrows steer the snake, never the page.
          if (code >= 71) event.preventDefault();
          if (code >= 0) vorango.held[code] = down;
          vorango.push(type, code);
        };
      };
      window.addEventListener('keydown', key(5, true));
      window.addEventListener('keyup', key(6, false));
      window.addEventListener('blur', vorango.letGo);
      document.addEventListener('visibilitychange', function() {
        if (document.hidden) vorango.letGo();
      });
      window.addEventListener('focus', function() { vorango.push(3, -1); });
      vorango.canvas.addEventListener('mousemove', function() { vorango.push(11, -1); });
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
  },

  vorangoOpenCanvas__deps: ['$vorango'],
  vorangoOpenCanvas: function(title, width, height) {
    var canvas = document.getElementById('game');
    document.title = vorango.string(title);
    vorango.size = [width, height];
    // No smoothing of edges: triangles light the pixels whose centers they cover, as SFML's do.
    var gl = canvas.getContext('webgl', {alpha: false, antialias: false, depth: false,
                                         stencil: false});
    if (!gl) {
      var status = document.getElementById('status');
      status.textContent = status.dataset.nowebgl;
      document.body.classList.add('ended');
      return 0;
    }
    vorango.canvas = canvas;
    vorango.gl = gl;
    vorango.shapes = vorango.program(gl,
        'attribute vec2 point; attribute vec4 shade; uniform vec4 view; varying vec4 color;' +
        'void main() { color = shade;' +
        '  gl_Position = vec4((point.x - view.x) * view.z, (view.y - point.y) * view.w, 0.0, 1.0); }',
        'precision mediump float; varying vec4 color; void main() { gl_FragColor = color; }');
    vorango.texts = vorango.program(gl,
        'attribute vec2 point; uniform vec4 view; uniform vec4 place; varying vec2 at;' +
        'void main() { at = point; vec2 p = place.xy + point * place.zw;' +
        '  gl_Position = vec4((p.x - view.x) * view.z, (view.y - p.y) * view.w, 0.0, 1.0); }',
        'precision mediump float; uniform vec4 color; uniform sampler2D glyphs; varying vec2 at;' +
        'void main() { gl_FragColor = vec4(color.rgb, color.a * texture2D(glyphs, at).a); }');
    vorango.buffer = gl.createBuffer();
    vorango.corners = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, vorango.corners);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    vorango.view = [width / 2, height / 2, width, height];
    vorango.fit();
    vorango.listen();
    canvas.focus({preventScroll: true});
    window.focus();
    return 1;
  },

  vorangoEndGame__deps: ['$vorango'],
  vorangoEndGame: function() {
    vorango.stats.ended = true;
    vorango.events = [];
    var status = document.getElementById('status');
    status.textContent = status.dataset.ended;
    document.body.classList.add('ended');
  },

  vorangoSetView__deps: ['$vorango'],
  vorangoSetView: function(centerX, centerY, width, height) {
    vorango.view = [centerX, centerY, width, height];
  },

  vorangoClear__deps: ['$vorango'],
  vorangoClear: function(r, g, b, a) {
    if (!vorango.gl) return;
    vorango.batch.length = 0;
    vorango.frame = [[vorango.clear, r, g, b, a]];
    vorango.clear(r, g, b, a);
  },

  // A fan's or a strip's triangles, each with its color, wait in the batch: the same triangles
  // light the same pixels drawn one by one or together, and a draw call costs more than many
  // triangles.
  vorangoDrawPoints__deps: ['$vorango'],
  vorangoDrawPoints: function(points, count, type, r, g, b, a) {
    if (!vorango.gl) return;
    var p = HEAPF32.subarray(points >> 2, (points >> 2) + count * 2), batch = vorango.batch;
    r /= 255; g /= 255; b /= 255; a /= 255;
    var corner = function(i) { batch.push(p[2 * i], p[2 * i + 1], r, g, b, a); };
    for (var i = 2; i < count; ++i) {
      if (type === 6) { corner(0); corner(i - 1); corner(i); }
      else { corner(i - 2); corner(i - 1); corner(i); }
    }
  },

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
  },

  vorangoFrameShown__deps: ['$vorango'],
  vorangoFrameShown: function() {
    vorango.flush();
    vorango.shown = vorango.frame;
    vorango.frame = [];
    var stats = vorango.stats;
    if (stats.frames++ === 0) {
      stats.firstFrame = performance.now();
      globalThis.vorangoStats = stats;
    }
  },

  // The time each frame's work took, its first frame's start-up aside.
  vorangoFrameWait__deps: ['$vorango'],
  vorangoFrameWait: function() {
    var stats = vorango.stats;
    if (stats.woken) stats.busy += performance.now() - stats.woken;
  },

  vorangoFrameWoken__deps: ['$vorango'],
  vorangoFrameWoken: function() {
    vorango.stats.woken = performance.now();
  },

  vorangoFontFamily__deps: ['$vorango'],
  vorangoFontFamily: function(filename, family, size) {
    var name = (Module.fonts || {})[vorango.string(filename)];
    if (!name) return 0;
    var bytes = new TextEncoder().encode(name);
    if (bytes.length >= size) return 0;
    HEAPU8.set(bytes, family);
    HEAPU8[family + bytes.length] = 0;
    return 1;
  },

  // A text is drawn into its texture when first shown, once the canvas gives the density.
  vorangoTextCreate__deps: ['$vorango'],
  vorangoTextCreate: function(text, family, size) {
    var id = vorango.textures.indexOf(null, 1);
    if (id < 0) id = vorango.textures.length;
    vorango.textures[id] = {text: vorango.string(text), family: vorango.string(family),
                            size: size, texture: null};
    return id;
  },

  vorangoTextDraw__deps: ['$vorango'],
  vorangoTextDraw: function(id, x, y, r, g, b, a) {
    var text = vorango.textures[id];
    if (!vorango.gl || !text) return;
    vorango.flush();
    vorango.frame.push([vorango.drawText, text, x, y, r, g, b, a]);
    vorango.drawText(text, x, y, r, g, b, a);
  },

  vorangoTextDestroy__deps: ['$vorango'],
  vorangoTextDestroy: function(id) {
    var text = vorango.textures[id];
    if (id <= 0 || !text) return;
    if (text.texture) vorango.gl.deleteTexture(text.texture);
    text.gone = true;
    vorango.textures[id] = null;
  }
});
