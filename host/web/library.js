// Runs inside the linker. Each function of imports.h is whatever js/start.js puts under that name.
for (const name of [
    'call', 'take', 'createCanvas', 'prepareCanvas', 'releaseCanvas', 'save', 'restore', 'setTransform', 'trace',
    'clip', 'fill', 'fillGradient', 'stroke', 'drawText', 'measureText', 'drawCanvas', 'drawTinted', 'tint', 'settle', 'readPixels',
    'writePixels',
]) {
    LibraryManager.library[`web_${name}`] = `=Module['imports']['${name}']`;
}
