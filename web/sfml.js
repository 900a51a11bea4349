// SFML's numbers that the page and the game pass each other, named for the other parts: a
// name there between triple braces, as SFML.Key.Left, is put in the page's script as its number
// by the build. They are those of the page's own SFML: web/SFML/Window/Event.hpp and
// Keyboard.hpp, and web/SFML/Graphics/PrimitiveType.hpp.
globalThis.SFML = {
  Event: {LostFocus: 2, GainedFocus: 3, KeyPressed: 5, KeyReleased: 6, MouseMoved: 11},
  Key: {Unknown: -1, Escape: 36, Left: 71, Right: 72, Up: 73, Down: 74},
  Primitive: {TriangleStrip: 5, TriangleFan: 6},
};
