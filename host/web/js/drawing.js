import { fromBinaryText } from './binary_text.js';
import { FONT_SIZE, setFont } from './fonts.js';
import { nextFrame, nextTurn } from './turns.js';

// In the order of rt::Path::Verb, rt::Stroke::Cap and rt::Stroke::Join.
const [MOVE, LINE, CUBIC] = [0, 1, 2];
const CAPS = ['butt', 'round', 'square'];
const JOINS = ['miter', 'round', 'bevel'];
const MITER_LIMIT = 4;
/** In screens' worth of pixels: what the spare canvases may hold. */
const SPARE_SCREENS = 2;
/**
 * From what part of a screen's pixels on a canvas is large. A phone takes longer to set aside a large one's pixels,
 * or to drop them, than a slice of painting may last, and a whole screen's about as long as a task should.
 */
const LARGE_SHARE = 1 / 8;

/**
 * The browser sets the screen's pixels aside anew for each of its first frames, while the last ones are still on
 * their way to the display: a commit as long as a large canvas's making, each.
 */
const FIRST_FRAMES = 3;
const css = (rgb, alpha) => `rgba(${rgb >> 16},${(rgb >> 8) & 255},${rgb & 255},${alpha})`;
const fillRule = (evenOdd) => (evenOdd ? 'evenodd' : 'nonzero');
const clamp = (value) => Math.min(Math.max(value, 0), 1);
const bytesOf = ({ width, height }) => width * height * 4;
const sizeOf = ({ width, height }) => `${width}x${height}`;

export function createDrawing(screen, program, bridge) {
    const contexts = new Map([[0, screen.getContext('2d', { alpha: false })]]);
    const ruler = document.createElement('canvas').getContext('2d');
    /**
     * The canvas being painted. The browser only records what is drawn, and draws it when it is first drawn from:
     * in the frame that shows it. So each is drawn as soon as its painting is over, where its cost is counted.
     */
    let painting;
    const pixel = Object.assign(document.createElement('canvas'), { width: 1, height: 1 }).getContext('2d');
    let lastId = 0;
    /** Called once a raster is first drawn on the screen: before then the program has drawn no art there. */
    let onFirstArt;
    /**
     * Released canvases by size, for the next canvas of that size; none of the lists is empty. The browser takes
     * longer to make a large canvas and to drop it than to clear one, and the compositor drops and makes rasters of
     * the same few sizes.
     */
    const spares = new Map();
    let spareBytes = 0;
    /** Sizes of large canvases that are being made on turns of their own, and those that could not be. */
    const making = new Set();
    const refused = new Set();
    /** Canvases whose pixels are to be dropped, the first the next. */
    const dropping = [];
    /** Where a raster is tinted before it is drawn: as large as the largest so far. */
    let tinting;

    const numbers = (address, count) => program.HEAPF64.subarray(address / 8, address / 8 + count);

    function paint(id) {
        if (id !== painting) settle();
        painting = id;
        return contexts.get(id);
    }

    /** Drawing one pixel of it is enough. */
    function settle() {
        const canvas = painting === 0 ? null : contexts.get(painting)?.canvas;
        // One without pixels cannot be drawn from.
        if (canvas?.width && canvas.height) {
            pixel.drawImage(canvas, 0, 0, 1, 1, 0, 0, 1, 1);
            // Else what the pixel records would keep every picture alive.
            pixel.canvas.width = 1;
        }
        painting = undefined;
    }

    /** Its pixels are set aside now, where the program counts the time, rather than when it is first drawn on. */
    function newContext(width, height) {
        const context = Object.assign(document.createElement('canvas'), { width, height }).getContext('2d');
        context?.clearRect(0, 0, 1, 1);
        return context;
    }

    /**
     * A spare of that size, as blank as a new one. A small canvas may be had from a small spare of another size, which
     * the browser resizes far sooner than it makes one: most small rasters are a look that something in motion shows
     * for a frame, each of a size of its own.
     */
    function takeSpare(width, height) {
        const wanted = { width, height };
        const size = spares.has(sizeOf(wanted)) ? sizeOf(wanted) : !isLarge(wanted) && smallSparesSize();
        if (!size) return undefined;
        const kept = spares.get(size);
        const context = kept.pop();
        if (!kept.length) spares.delete(size);
        spareBytes -= bytesOf(context.canvas);
        if (context.canvas.width !== width || context.canvas.height !== height) {
            // Which blanks it and resets its state.
            Object.assign(context.canvas, wanted);
            context.clearRect(0, 0, 1, 1);
            return context;
        }
        context.resetTransform();
        context.clearRect(0, 0, width, height);
        return context;
    }

    function smallSparesSize() {
        for (const [size, kept] of spares) {
            if (!isLarge(kept[0].canvas)) return size;
        }
        return undefined;
    }

    function keepSpare(context) {
        spareBytes += bytesOf(context.canvas);
        const size = sizeOf(context.canvas);
        if (!spares.has(size)) spares.set(size, []);
        spares.get(size).push(context);
    }

    const largeBytes = () => LARGE_SHARE * bytesOf(screen);
    const isLarge = (canvas) => bytesOf(canvas) > largeBytes();
    /**
     * Phones run out of canvas memory long before the garbage collector comes, so a canvas's pixels are dropped as
     * it goes. That takes a phone about as long as setting them aside: they go on later turns, a large canvas's
     * worth a turn, or one larger canvas.
     */
    function drop(context) {
        if (dropping.push(context.canvas) === 1) dropOverTurns();
    }

    async function dropOverTurns() {
        while (dropping.length) {
            await nextTurn();
            let bytes = 0;
            do {
                const canvas = dropping.shift();
                bytes += bytesOf(canvas);
                Object.assign(canvas, { width: 0, height: 0 });
            } while (dropping.length && bytes + bytesOf(dropping[0]) <= largeBytes());
        }
    }

    async function makeSpare(width, height) {
        const size = sizeOf({ width, height });
        making.add(size);
        await nextTurn();
        const context = newContext(width, height);
        making.delete(size);
        if (!context) {
            refused.add(size);
            return;
        }
        keepSpare(context);
        // Those of other sizes than the screen's make way, the oldest first, should a raster that is scaled ask for
        // size after size.
        for (const [other, kept] of spares) {
            const keep = other === size || other === sizeOf(screen);
            while (!keep && kept.length && spareBytes > SPARE_SCREENS * bytesOf(screen)) {
                const spare = kept.shift();
                spareBytes -= bytesOf(spare.canvas);
                drop(spare);
            }
            if (!kept.length) spares.delete(other);
        }
    }

    /** The part of `canvas` from its top left corner, `width` by `height`, drawn at the origin. */
    function drawImage(id, canvas, alpha, width = canvas.width, height = canvas.height) {
        if (id === 0 && onFirstArt) {
            onFirstArt();
            onFirstArt = undefined;
        }
        briefly(id, (context) => {
            context.globalAlpha = clamp(alpha);
            context.imageSmoothingQuality = 'medium';
            context.drawImage(canvas, 0, 0, width, height, 0, 0, width, height);
        });
    }

    /** Whatever `draw` changes of the context is undone afterwards. */
    function briefly(id, draw) {
        const context = paint(id);
        context.save();
        draw(context);
        context.restore();
    }

    const imports = {
        createCanvas(width, height) {
            const context = takeSpare(width, height) ?? newContext(width, height);
            if (!context) return -1;
            if (width === screen.width && height === screen.height) keepOneOfTheScreensSize();
            contexts.set(++lastId, context);
            return lastId;
        },
        /** Whether a canvas of that size is made at once. A large one that is not is made on a turn of its own. */
        prepareCanvas(width, height) {
            const size = sizeOf({ width, height });
            if (!isLarge({ width, height }) || spares.get(size)?.length || refused.has(size)) return true;
            if (!making.has(size)) makeSpare(width, height);
            return false;
        },
        releaseCanvas(id) {
            const context = contexts.get(id);
            contexts.delete(id);
            if (spareBytes + bytesOf(context.canvas) <= SPARE_SCREENS * bytesOf(screen)) return keepSpare(context);
            drop(context);
        },
        save: (id) => contexts.get(id).save(),
        restore: (id) => contexts.get(id).restore(),
        setTransform(id, matrix) {
            const [n, at] = [program.HEAPF64, matrix / 8];
            contexts.get(id).setTransform(n[at], n[at + 1], n[at + 2], n[at + 3], n[at + 4], n[at + 5]);
        },
        trace(id, verbs, count, points) {
            const context = contexts.get(id);
            const { HEAPU8: bytes, HEAPF64: n } = program;
            let i = points / 8;
            context.beginPath();
            for (let at = verbs; at < verbs + count; ++at) {
                const verb = bytes[at];
                if (verb === MOVE) context.moveTo(n[i++], n[i++]);
                else if (verb === LINE) context.lineTo(n[i++], n[i++]);
                else if (verb === CUBIC) context.bezierCurveTo(n[i++], n[i++], n[i++], n[i++], n[i++], n[i++]);
                else context.closePath();
            }
        },
        clip: (id) => contexts.get(id).clip(),
        fill(id, rgb, alpha, evenOdd) {
            const context = paint(id);
            context.fillStyle = css(rgb, alpha);
            context.fill(fillRule(evenOdd));
        },
        fillGradient: (id, address, count, radial, evenOdd) =>
            briefly(id, (context) => {
                const [a, b, c, d, tx, ty, x0, y0, x1, y1, radius, ...stops] = numbers(address, count);
                const gradient = radial
                    ? context.createRadialGradient(x0, y0, 0, x1, y1, Math.max(radius, 0))
                    : context.createLinearGradient(x0, y0, x1, y1);
                for (let i = 0; i < stops.length; i += 3) {
                    gradient.addColorStop(clamp(stops[i]), css(stops[i + 1], stops[i + 2]));
                }
                // The path is already traced, so this moves the gradient alone.
                context.transform(a, b, c, d, tx, ty);
                context.fillStyle = gradient;
                context.fill(fillRule(evenOdd));
            }),
        stroke: (id, rgb, alpha, width, cap, join, dashes, dashCount) =>
            briefly(id, (context) => {
                context.strokeStyle = css(rgb, alpha);
                context.lineWidth = width;
                context.lineCap = CAPS[cap];
                context.lineJoin = JOINS[join];
                context.miterLimit = MITER_LIMIT;
                if (dashCount) context.setLineDash(numbers(dashes, dashCount));
                context.stroke();
            }),
        drawText: (id, text, length, size, bold, x, y, rgb, alpha, outlineWidth) =>
            briefly(id, (context) => {
                const scale = size / FONT_SIZE;
                context.transform(scale, 0, 0, scale, x, y);
                setFont(context, bold);
                context.fillStyle = context.strokeStyle = css(rgb, alpha);
                context.lineWidth = outlineWidth / scale;
                context.lineJoin = 'round';
                context[outlineWidth ? 'strokeText' : 'fillText'](bridge.text(text, length), 0, 0);
            }),
        measureText(text, length, size, bold) {
            setFont(ruler, bold);
            return (ruler.measureText(bridge.text(text, length)).width * size) / FONT_SIZE;
        },
        drawCanvas(id, source, alpha) {
            drawImage(id, contexts.get(source).canvas, alpha);
        },
        drawTinted(id, source, alpha, rgb, tintAlpha) {
            const { canvas } = contexts.get(source);
            const { width, height } = canvas;
            if (!tinting || tinting.canvas.width < width || tinting.canvas.height < height) {
                const { width: keptWidth = 0, height: keptHeight = 0 } = tinting?.canvas ?? {};
                if (tinting) drop(tinting);
                tinting = newContext(Math.max(width, keptWidth), Math.max(height, keptHeight));
            }
            // Without room for it, the raster shows untinted rather than not at all.
            if (!tinting) return drawImage(id, canvas, alpha);
            tinting.globalCompositeOperation = 'copy';
            tinting.drawImage(canvas, 0, 0);
            tinting.globalCompositeOperation = 'source-atop';
            tinting.fillStyle = css(rgb, tintAlpha);
            tinting.fillRect(0, 0, width, height);
            drawImage(id, tinting.canvas, alpha, width, height);
        },
        tint: (id, rgb, alpha) =>
            briefly(id, (context) => {
                context.resetTransform();
                context.globalCompositeOperation = 'source-atop';
                context.fillStyle = css(rgb, alpha);
                context.fillRect(0, 0, context.canvas.width, context.canvas.height);
            }),
        settle,
        readPixels(id, top, count, address) {
            const context = contexts.get(id);
            program.HEAPU8.set(context.getImageData(0, top, context.canvas.width, count).data, address);
        },
        writePixels(id, top, count, address) {
            const context = paint(id);
            const { width } = context.canvas;
            const pixels = new Uint8ClampedArray(program.HEAPU8.buffer, address, width * count * 4);
            context.putImageData(new ImageData(pixels, width), 0, top);
        },
    };

    const services = {
        async decodeImage(maxSide, maxPixels, file) {
            // A loaded image element knows its size before it has decoded anything.
            const image = await loadImage(file);
            const { naturalWidth: width, naturalHeight: height } = image;
            if (Math.max(width, height) > maxSide || width * height > maxPixels) throw new Error('too large');
            const id = imports.createCanvas(width, height);
            paint(id).drawImage(image, 0, 0);
            return { id, width, height };
        },
        encodeImage(id, type, quality) {
            const address = contexts.get(id).canvas.toDataURL(type, quality);
            if (!address.startsWith(`data:${type}`)) throw new Error('the picture could not be encoded');
            return fromBinaryText(atob(address.split(',')[1]));
        },
    };

    /**
     * The commonest large rasters are of the screen's size, and one is often wanted on the spot, as a backdrop comes
     * in: so a spare of that size is kept.
     */
    function keepOneOfTheScreensSize() {
        const size = sizeOf(screen);
        if (!spares.get(size)?.length && !making.has(size)) makeSpare(screen.width, screen.height);
    }

    /**
     * The screen's pixels are set aside when it is first drawn on, which takes as long as for any large canvas, and
     * again for each of its first frames: shown as frames of their own, before the program draws anything.
     */
    async function prepareScreen() {
        contexts.get(0).clearRect(0, 0, 1, 1);
        for (let frame = 0; frame < FIRST_FRAMES; ++frame) {
            await nextFrame();
            contexts.get(0).clearRect(0, 0, 1, 1);
        }
    }

    /** `shown` runs in the frame that first draws a raster on the screen, before the browser shows that frame. */
    function whenArtIsShown(shown) {
        onFirstArt = shown;
    }

    return { imports, services, prepareScreen, keepOneOfTheScreensSize, whenArtIsShown };
}

async function loadImage(file) {
    const type = { '137,80': 'image/png', '255,216': 'image/jpeg' }[file.subarray(0, 2).join()];
    if (!type) throw new Error('neither PNG nor JPEG');
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([file], { type }));
    try {
        await new Promise((onload, onerror) => Object.assign(image, { onload, onerror }));
        return image;
    } finally {
        URL.revokeObjectURL(image.src);
    }
}
