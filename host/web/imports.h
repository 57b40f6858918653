#pragma once

#include <cstddef>
#include <cstdint>

// What the program imports from its script. library.js lists the same names.
extern "C" {

// js/bridge.js
std::size_t web_call(const char* json, std::size_t jsonSize, const std::uint8_t* bytes, std::size_t size,
                     int replyId);
void web_take(std::uint8_t* message);

// js/drawing.js. Drawing is too frequent for the bridge: paths are read straight from memory.
int web_createCanvas(int width, int height);
bool web_prepareCanvas(int width, int height);
void web_releaseCanvas(int canvas);
void web_save(int canvas);
void web_restore(int canvas);
void web_setTransform(int canvas, const double* matrix);
void web_trace(int canvas, const void* verbs, std::size_t count, const void* points);
void web_clip(int canvas);
void web_fill(int canvas, std::uint32_t rgb, double alpha, bool evenOdd);
void web_fillGradient(int canvas, const double* numbers, std::size_t count, bool radial, bool evenOdd);
void web_stroke(int canvas, std::uint32_t rgb, double alpha, double width, int cap, int join,
                const double* dashes, std::size_t dashCount);
void web_drawText(int canvas, const char* text, std::size_t length, double size, bool bold, double x,
                  double y, std::uint32_t rgb, double alpha, double outlineWidth);
double web_measureText(const char* text, std::size_t length, double size, bool bold);
void web_drawCanvas(int canvas, int source, double alpha);
void web_drawTinted(int canvas, int source, double alpha, std::uint32_t rgb, double tintAlpha);
void web_tint(int canvas, std::uint32_t rgb, double alpha);
/// Has the browser draw what was recorded on the canvases in this turn, where it would wait until first
/// shown.
void web_settle();
/// Of `count` rows from `top` on.
void web_readPixels(int canvas, int top, int count, std::uint8_t* pixels);
void web_writePixels(int canvas, int top, int count, const std::uint8_t* pixels);
}
