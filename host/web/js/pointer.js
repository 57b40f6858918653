const LONG_PRESS = 600;
/** In CSS pixels: how far a finger may wander and still be pressing one spot. */
const SLACK = 10;

/** One pointer at a time; a long press stands for the right click. */
export function watchPointer(canvas, emit) {
    let press = null;
    let longPress;
    let lastType = 'mouse';

    function report(name, event) {
        const box = canvas.getBoundingClientRect();
        const x = ((event.clientX - box.left) * canvas.width) / box.width;
        const y = ((event.clientY - box.top) * canvas.height) / box.height;
        emit(name, x, y);
    }

    /** Whether there was a press to end. */
    function endPress() {
        clearTimeout(longPress);
        const wasPressed = press !== null;
        press = null;
        return wasPressed;
    }

    const on = (type, handler) => canvas.addEventListener(type, (event) => event.isPrimary && handler(event));

    on('pointerdown', (event) => {
        lastType = event.pointerType;
        if (event.button !== 0) return;
        press = event;
        canvas.setPointerCapture(event.pointerId);
        report('pointerDown', event);
        if (event.pointerType === 'mouse') return;
        longPress = setTimeout(() => {
            endPress();
            emit('pointerCancel');
            report('contextMenu', event);
        }, LONG_PRESS);
    });
    on('pointermove', (event) => {
        if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > SLACK) {
            clearTimeout(longPress);
        }
        report('pointerMove', event);
    });
    on('pointerup', (event) => endPress() && report('pointerUp', event));
    on('pointercancel', () => endPress() && emit('pointerCancel'));
    on('pointerleave', () => emit('pointerLeave'));
    canvas.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (lastType === 'mouse') report('contextMenu', event);
    });
}
