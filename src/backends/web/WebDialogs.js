export class WebDialogs {
    /** Named one by one, so that a phone converts a photo of any other kind. */
    static #PHOTOS = 'image/jpeg,image/png,image/gif';
    /** Milliseconds that the browser is given to read a download. */
    static #DOWNLOAD_TIME = 60_000;
    static #STYLE = {
        dialog: `box-sizing: border-box; width: min(22rem, 86vw); margin: auto; padding: 1.6rem; color: #fff;
            background: #111114; border: 1px solid #ffffff29; border-radius: 6px; outline: none; text-align: left;
            box-shadow: 0 0 0 100vmax #000000a6; font: 400 1rem/1.45 system-ui, sans-serif`,
        title: `margin-bottom: .6rem; font-size: .85rem; font-weight: 600; letter-spacing: .12em;
            text-transform: uppercase`,
        message: 'color: #c9c9cf; white-space: pre-line; overflow-wrap: anywhere',
        buttons: 'display: flex; gap: .6rem; margin-top: 1.5rem',
        button: `flex: 1; min-height: 2.75rem; color: #fff; background: none; border: 1px solid #ffffff59;
            border-radius: 3px; cursor: pointer; font: 600 .8rem system-ui, sans-serif; letter-spacing: .12em;
            text-transform: uppercase`,
    };

    #container;

    constructor({ container }) {
        this.#container = container;
    }

    /** Resolves to the picked files' names and blob addresses. */
    open(cancelled, patterns, multiple, photoLibrary) {
        const accept = photoLibrary ? WebDialogs.#PHOTOS : patterns.replace(/[*\s]/g, '').replaceAll(';', ',');
        const input = styledElement('input', 'display: none', { type: 'file', accept, multiple });
        this.#container.append(input);

        return new Promise((resolve) => {
            const finish = () => {
                input.remove();
                resolve([...input.files].map((file) => ({ name: file.name, url: URL.createObjectURL(file) })));
            };
            input.addEventListener('change', finish);
            input.addEventListener('cancel', finish);
            cancelled.onabort = () => input.remove();
            // Without the user's gesture the browser would show nothing, and say nothing either.
            if (navigator.userActivation?.isActive === false) finish();
            else input.click();
        });
    }

    async download(_cancelled, name, bytes) {
        const href = URL.createObjectURL(new Blob([bytes]));
        styledElement('a', '', { href, download: name }).click();
        setTimeout(() => URL.revokeObjectURL(href), WebDialogs.#DOWNLOAD_TIME);
    }

    /** Resolves to the index of the button pressed, if one was. */
    alert(cancelled, title, message, labels) {
        const style = WebDialogs.#STYLE;
        const dialog = styledElement('dialog', style.dialog, { ariaLabel: title || message });
        const buttons = styledElement('div', style.buttons);
        let pressed;
        labels.forEach((textContent, index) => {
            const onclick = () => {
                pressed = index;
                dialog.close();
            };
            buttons.append(styledElement('button', style.button, { type: 'button', textContent, onclick }));
        });
        dialog.append(
            styledElement('div', style.title, { textContent: title }),
            styledElement('div', style.message, { textContent: message }),
            buttons,
        );
        this.#container.append(dialog);
        cancelled.onabort = () => dialog.close();

        return new Promise((resolve) => {
            dialog.onclose = () => {
                dialog.remove();
                resolve(pressed);
            };
            if (dialog.isConnected) dialog.showModal();
            else resolve();
        });
    }
}
