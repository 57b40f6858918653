// Under names of their own, so that they meet neither the page's fonts nor the system's.
const FACES = [
    ['FernquillMain', 'Comfortaa-Regular', 'normal'],
    ['FernquillMain', 'Comfortaa-Bold', 'bold'],
    ['FernquillSpare', 'DejaVuSans', 'normal'],
    ['FernquillSpare', 'DejaVuSans-Bold', 'bold'],
];

/** Text is set at this size and then scaled, which keeps hinting and minimum font sizes out of it. */
export const FONT_SIZE = 100;

export function setFont(context, bold) {
    context.font = `${bold ? 'bold' : 'normal'} ${FONT_SIZE}px FernquillMain, FernquillSpare, sans-serif`;
    context.textRendering = 'geometricPrecision';
}

/** A font that does not arrive leaves the system's in its place. */
export function loadFonts(folder) {
    return Promise.allSettled(
        FACES.map(async ([family, file, weight]) => {
            const face = new FontFace(family, `url("${new URL(`fonts/${file}.woff2`, folder)}")`, { weight });
            document.fonts.add(await face.load());
        }),
    );
}
