export class WebTextInput {
    static #FACE = 'Glimmora Book';
    static #FAMILIES = `"${WebTextInput.#FACE}", Futura, sans-serif`;
    static #STYLE = `display: none; position: absolute; box-sizing: border-box; margin: 0; padding: 0; border: 0;
        border-radius: 0; outline: none; background: none; letter-spacing: 0; user-select: text;
        -webkit-user-select: text; touch-action: pan-x`;
    static #MAX_LENGTH = 200;

    #host;
    #input;
    #face;

    constructor(host) {
        this.#host = host;
        this.#face = new FontFace(WebTextInput.#FACE, `url("${host.folder}assets/builtin/book.otf")`);
        this.#face.load().catch(() => {}); // the next of the families will do
        document.fonts.add(this.#face);
    }

    open(ariaLabel, allCapitals, enterKeyHint) {
        this.#input = styledElement('input', WebTextInput.#STYLE, {
            type: 'text',
            ariaLabel,
            enterKeyHint,
            autocapitalize: allCapitals ? 'characters' : 'off',
            autocomplete: 'off',
            spellcheck: false,
            maxLength: WebTextInput.#MAX_LENGTH,
        });
        // Only an on-screen keyboard follows autocapitalize.
        if (allCapitals) this.#input.style.textTransform = 'uppercase';
        this.#host.canvas.after(this.#input);
    }

    connect(onChange, onFocus, onKeyUp) {
        const input = this.#input;
        input.oninput = () => onChange(input.value);
        input.onfocus = () => onFocus(true);
        input.onblur = () => onFocus(false);
        input.onkeyup = ({ key, keyCode, isComposing }) => {
            if (isComposing) return;
            onKeyUp(keyCode ?? 0);
            if (key === 'Enter') input.blur(); // puts the keyboard away
        };
    }

    setText(text) {
        this.#input.value = text;
    }

    setBox(x, y, width, height, fontSize) {
        const { canvas } = this.#host;
        const scale = canvas.clientWidth / canvas.width;
        const font = `${fontSize * scale}px ${WebTextInput.#FAMILIES}`;
        Object.assign(this.#input.style, {
            font,
            left: `${canvas.offsetLeft + x * scale}px`,
            top: `${canvas.offsetTop + y * scale + WebTextInput.#capitalsAboveMiddle(font)}px`,
            width: `${width * scale}px`,
            height: `${height * scale}px`,
        });
    }

    setPaint(visible, colour) {
        if (!visible) this.#input.blur();
        this.#input.style.display = visible ? 'block' : 'none';
        this.#input.style.color = `#${colour.toString(16).padStart(6, '0')}`;
    }

    remove() {
        this.#input.remove();
        document.fonts.delete(this.#face);
    }

    /** A browser centres the font's whole height, which leaves the capitals this many pixels too high. */
    static #capitalsAboveMiddle(font) {
        const capital = Object.assign(document.createElement('canvas').getContext('2d'), { font }).measureText('H');
        const roomAbove = capital.fontBoundingBoxAscent - capital.actualBoundingBoxAscent;
        return (capital.fontBoundingBoxDescent - roomAbove) / 2 || 0;
    }
}
