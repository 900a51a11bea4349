// The drawing: one WebGL canvas drawn as SFML draws, and the texts, which the browser draws
// into textures with the fonts that the page has loaded; the frames shown, and the counts of
// them that the tests and benchmarks read. This part makes the page's `vorango` object, which
// web/layout.js and web/input.js fill in.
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
    // What the frame in progress has drawn, and the last frame shown, drawn again after a
    // relayout has cleared the canvas.
    frame: [],
    shown: [],
    textures: [null],
    // The frame counts and times that the tests and benchmarks read.
    stats: {frames: 0, firstFrame: 0, busy: 0, woken: 0, ended: false},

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
      if (type === {{{ SFML.Primitive.TriangleFan }}}) { corner(0); corner(i - 1); corner(i); }
      else { corner(i - 2); corner(i - 1); corner(i); }
    }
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
