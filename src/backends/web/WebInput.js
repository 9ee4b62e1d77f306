/** Reports the pointer and the keys. Positions are in the canvas's pixels. */
export class WebInput {
    /** As in PointerInput::Action. */
    static #ACTION = { move: 0, down: 1, up: 2, cancel: 3, leave: 4, wheel: 5 };
    /** By WheelEvent.deltaMode: pixels, lines, pages. */
    static #LINES_PER_DELTA = [3 / 100, 1, 20];
    static #PINCH_PER_LINE = 1.016;

    #canvas;
    #container;
    #client;
    #phone;
    /** The pointer whose press the program knows of. */
    #pressed = null;
    #fingers = new Map();
    #heldKeys = new Set();

    constructor({ canvas, container }) {
        this.#canvas = canvas;
        this.#container = container;
    }

    connect(client, phone) {
        this.#client = client;
        this.#phone = phone;
        // Within a larger page a finger still scrolls it.
        this.#canvas.style.touchAction = phone ? 'none' : 'pan-y';

        const handlers = {
            pointerdown: this.#onDown,
            pointermove: this.#onMove,
            pointerup: (event) => this.#onEnd(event, 'up'),
            pointercancel: (event) => this.#onEnd(event, 'cancel'),
            pointerleave: (event) => event.pointerType !== 'touch' && this.#point('leave', event),
            // The press has moved the focus already; the browser's own attempt would undo what the program did with it.
            mousedown: (event) => event.button === 0 && event.preventDefault(),
            // The click that a browser makes of a tap would land on whatever the tap has opened, such as an alert.
            touchend: (event) => phone && event.cancelable && event.preventDefault(),
            contextmenu: (event) => phone && event.preventDefault(),
            wheel: this.#onWheel,
            keydown: this.#onKeyDown,
            keyup: this.#onKeyUp,
            blur: this.#releaseKeys,
        };
        for (const [type, handler] of Object.entries(handlers))
            this.#canvas.addEventListener(type, handler.bind(this), { passive: false });

        document.addEventListener('paste', (event) => {
            if (this.#canvas.matches(':focus')) client.onText(event.clipboardData.getData('text/plain'));
        });
    }

    #onDown(event) {
        if (event.button !== 0) return;
        this.#canvas.focus({ preventScroll: true });
        if (event.isTrusted) this.#canvas.setPointerCapture(event.pointerId);
        if (event.isPrimary) this.#fingers.clear();
        if (event.pointerType === 'touch') this.#fingers.set(event.pointerId, event);

        // A second finger begins a pinch, which is no click.
        if (this.#pressed !== null) this.#point('cancel', event);
        this.#pressed = event.isPrimary ? event.pointerId : null;
        if (event.isPrimary) this.#point('down', event);
    }

    #onMove(event) {
        if (this.#fingers.has(event.pointerId)) {
            const before = this.#spread();
            this.#fingers.set(event.pointerId, event);
            const after = this.#spread();
            if (before > 0 && after > 0) this.#client.onPinch(after / before);
        }
        if (event.pointerType !== 'touch' || event.pointerId === this.#pressed) this.#point('move', event);
    }

    #onEnd(event, action) {
        this.#fingers.delete(event.pointerId);
        if (event.pointerId !== this.#pressed) return;
        this.#pressed = null;
        this.#point(action, event);
    }

    #onWheel(event) {
        const lines = -event.deltaY * WebInput.#LINES_PER_DELTA[event.deltaMode];
        const pinch = this.#phone && event.ctrlKey;
        if (pinch) this.#client.onPinch(WebInput.#PINCH_PER_LINE ** lines);
        else this.#point('wheel', event, lines);
        if (pinch || this.#container.matches(':fullscreen')) event.preventDefault();
    }

    #onKeyDown(event) {
        // Browsers do this themselves and keep the key, unless the page has locked it or the browser has no frame.
        if (event.key === 'Escape' && this.#container.matches(':fullscreen'))
            return void document.exitFullscreen().catch(() => {});

        this.#heldKeys.add(event.keyCode);
        const used = this.#client.onKey(true, event.keyCode, WebInput.#modifiers(event));
        // Ctrl with Alt is how some systems report AltGr.
        const typed = [...event.key].length === 1 && !event.metaKey && (!event.ctrlKey || event.altKey);
        if (typed) this.#client.onText(event.key);
        if (used || (typed && !event.altKey)) event.preventDefault();
    }

    #onKeyUp(event) {
        this.#heldKeys.delete(event.keyCode);
        this.#client.onKey(false, event.keyCode, WebInput.#modifiers(event));
        if (event.key === 'Meta') this.#releaseKeys(); // a Mac reports no release of what was pressed with it
    }

    #releaseKeys() {
        for (const code of this.#heldKeys) this.#client.onKey(false, code, WebInput.#modifiers({}));
        this.#heldKeys.clear();
    }

    /** The distance between the first two fingers, or 0. */
    #spread() {
        const [a, b] = this.#fingers.values();
        return b ? Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY) : 0;
    }

    #point(action, event, lines = 0) {
        const box = this.#canvas.getBoundingClientRect();
        const x = ((event.clientX - box.left) * this.#canvas.width) / (box.width || 1);
        const y = ((event.clientY - box.top) * this.#canvas.height) / (box.height || 1);
        const touch = event.pointerType === 'touch';
        this.#client.onPointer(WebInput.#ACTION[action], x, y, touch, lines, WebInput.#modifiers(event));
    }

    static #modifiers({ ctrlKey, metaKey, shiftKey = false, altKey = false }) {
        return { ctrl: Boolean(ctrlKey || metaKey), shift: shiftKey, alt: altKey };
    }
}
