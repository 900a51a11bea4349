#pragma once

// What the page's script (draw.js, layout.js and input.js) does for the layer: the canvas, its
// drawing, the keys and the fonts. Colors are 0 to 255 a channel; points are x, y pairs in the
// view's coordinates.

#include <cstddef>

extern "C" {
int vorangoOpenCanvas(const char* title, unsigned width, unsigned height);
void vorangoEndGame();
void vorangoSetView(float centerX, float centerY, float width, float height);
void vorangoClear(int r, int g, int b, int a);
void vorangoDrawPoints(const float* points, std::size_t count, int type, int r, int g, int b,
                       int a);
int vorangoNextEvent(int* key);
int vorangoKeyHeld(int key);
void vorangoFrameShown();
void vorangoFrameWait();
void vorangoFrameWoken();
int vorangoFontFamily(const char* filename, char* family, std::size_t size);
int vorangoTextCreate(const char* text, const char* family, unsigned size);
void vorangoTextDraw(int texture, float x, float y, int r, int g, int b, int a);
void vorangoTextDestroy(int texture);
}
