/** How long a download or a print preview may take to read its file. */
const FILE_LIFETIME = 60_000;

function addressOf(bytes, type) {
    const address = URL.createObjectURL(new Blob([bytes], { type }));
    setTimeout(() => URL.revokeObjectURL(address), FILE_LIFETIME);
    return address;
}

// Pages without https have no clipboard interface, only the old command.
function copyByCommand(text) {
    const supply = (event) => {
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
    };
    document.addEventListener('copy', supply);
    document.execCommand('copy');
    document.removeEventListener('copy', supply);
}

export function createShellServices(element, canvas, emit) {
    let printFrame;
    const isFullScreen = () => document.fullscreenElement === element;
    element.addEventListener('fullscreenchange', () => emit('fullScreen', isFullScreen()));

    return {
        openUrl: (url, target) => void window.open(url, target, 'noopener'),
        setCursor: (name) => void (canvas.style.cursor = name),
        setClipboard(text) {
            if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
            else copyByCommand(text);
        },
        setFullScreen(on) {
            if (on === isFullScreen()) return;
            // A refusal just leaves things as they are.
            (on ? element.requestFullscreen?.() : document.exitFullscreen())?.catch(() => {});
        },
        saveFile(name, content) {
            const href = addressOf(content, 'application/octet-stream');
            Object.assign(document.createElement('a'), { href, download: name }).click();
        },
        print(width, height, png) {
            printFrame?.remove();
            const frame = (printFrame = document.createElement('iframe'));
            frame.style.cssText = 'position:absolute;width:0;height:0;border:0';
            frame.srcdoc = `<style>@page{margin:36pt}body{margin:0}</style>
                <img src="${addressOf(png, 'image/png')}" style="display:block;width:${width}pt;height:${height}pt">`;
            frame.onload = () => frame.contentWindow.print();
            element.append(frame);
        },
    };
}
