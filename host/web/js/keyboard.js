/** The codes of rt::Key. */
const KEYS = {
    Backspace: 8, Tab: 9, Enter: 13, Escape: 27, End: 35, Home: 36,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Delete: 46,
};
const EDITING_SHORTCUTS = ['A', 'C', 'X'].map((letter) => letter.charCodeAt(0));
/** Gives an on-screen keyboard something to delete, or it would not report its backspace. */
const PADDING = ' ';

function codeOf({ key = '', code = '' }) {
    if (Object.hasOwn(KEYS, key)) return KEYS[key];
    // On a Cyrillic layout the shortcuts stay where the Latin letters would be.
    const character = /^[a-z0-9 ]$/i.test(key) ? key : /^Key([A-Z])$/.exec(code)?.[1];
    return character?.toUpperCase().charCodeAt(0);
}

/** Text comes through an unseen input element: only that raises a keyboard, composes letters and takes paste. */
export function createKeyboardServices(element, canvas, emit) {
    const field = Object.assign(document.createElement('input'), { autocomplete: 'off', spellcheck: false, tabIndex: -1 });
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    // Phones zoom in on a field whose letters are any smaller.
    field.style.cssText = 'position:absolute;top:0;left:0;opacity:0;pointer-events:none;font-size:16px;box-sizing:border-box';
    element.append(field);
    let typing = false;
    let reported = [];

    const takeFocus = () => (typing ? field : canvas).focus({ preventScroll: !typing });

    function resetField() {
        field.value = PADDING;
        reported = [PADDING];
    }

    // Keyboards that suggest words rewrite what they have typed, so the difference is what gets reported.
    function reportText(event) {
        const characters = [...field.value];
        let kept = 0;
        while (kept < reported.length && reported[kept] === characters[kept]) ++kept;
        for (let i = kept; i < reported.length; ++i) {
            emit('keyDown', KEYS.Backspace);
            emit('keyUp', KEYS.Backspace);
        }
        reported = characters;
        if (kept < characters.length) emit('text', characters.slice(kept).join(''));
        if (!event.isComposing) resetField();
    }

    function reportKey(name, event) {
        const code = codeOf(event);
        if (!code || event.isComposing) return;
        const control = (event.ctrlKey || event.metaKey) && !event.altKey;
        const edits = Object.hasOwn(KEYS, event.key) || (control && EDITING_SHORTCUTS.includes(code));
        if (typing && edits) event.preventDefault();
        emit(name, code, event.shiftKey, control);
    }

    field.addEventListener('input', reportText);
    field.addEventListener('compositionend', reportText);
    element.addEventListener('keydown', (event) => reportKey('keyDown', event));
    element.addEventListener('keyup', (event) => reportKey('keyUp', event));
    canvas.addEventListener('mousedown', (event) => {
        event.preventDefault();
        takeFocus();
    });
    canvas.addEventListener('touchend', (event) => {
        // No mouse events and no double-tap zoom follow. A keyboard rises only for a focus taken here.
        if (event.cancelable) event.preventDefault();
        if (typing) field.blur();
        takeFocus();
    });

    return {
        startTyping(x, y, width, height, password) {
            // Over the drawn field, so that the browser keeps it clear of the keyboard.
            const pixels = (length) => `${(length * canvas.clientWidth) / canvas.width}px`;
            Object.assign(field.style, { left: pixels(x), top: pixels(y), width: pixels(width), height: pixels(height) });
            field.type = password ? 'password' : 'text';
            typing = true;
            takeFocus();
            resetField();
        },
        stopTyping() {
            typing = false;
            if (document.activeElement === field) takeFocus();
        },
    };
}
