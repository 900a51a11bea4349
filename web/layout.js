// The layout: the canvas fitted to its place in the page, at the density of the screen. Members
// of the page's `vorango` object (web/draw.js).
Object.assign(LibraryManager.library.$vorango, {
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
  }
});
