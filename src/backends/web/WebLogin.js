/** One login. */
export class WebLogin {
    static #POP_UP = { width: 480, height: 600 };
    /** Milliseconds between looks at a pop-up, whose closing nothing announces. */
    static #LOOK_EVERY = 300;

    #container;
    #frame = styledElement('iframe', 'position: absolute; border: 0; background: #fff', {
        title: 'Login',
        // The other site may not steer this page elsewhere.
        sandbox: 'allow-forms allow-scripts allow-same-origin',
    });

    constructor({ container }) {
        this.#container = container;
    }

    place(percentages) {
        const [left, top, width, height] = percentages.map((value) => `${value}%`);
        Object.assign(this.#frame.style, { left, top, width, height });
    }

    /** Resolves to the fragment of the address that the login returns to, or to the empty text. */
    show(cancelled, url, channelUrl, embedded) {
        const channel = channelUrl || 'channel.php';
        let view;
        try {
            const address = `${url}&redirect_uri=${encodeURIComponent(new URL(channel, location.href))}`;
            view = embedded ? this.#embed(address) : WebLogin.#popUp(address);
        } catch {
            // An address that the browser cannot read is a login that cannot be shown.
        }
        if (!view) return Promise.resolve('');

        return new Promise((resolve) => {
            const finish = (answer) => {
                clearInterval(watch);
                removeEventListener('message', onMessage);
                if (embedded) this.#frame.remove();
                else view.close();
                resolve(answer);
            };
            const onMessage = ({ source, origin, data }) => {
                if (source === view && origin === location.origin && data?.type === 'glimmora-login')
                    finish(String(data.url).split('#')[1] ?? '');
            };
            const watch = setInterval(() => view.closed && finish(''), WebLogin.#LOOK_EVERY);
            addEventListener('message', onMessage);
            cancelled.onabort = () => finish('');
        });
    }

    #embed(address) {
        this.#frame.src = address;
        this.#container.append(this.#frame);
        return this.#frame.contentWindow;
    }

    static #popUp(address) {
        const { width, height } = WebLogin.#POP_UP;
        const left = screenX + (outerWidth - width) / 2;
        const top = screenY + (outerHeight - height) / 2;
        return window.open(address, '_blank', `popup,width=${width},height=${height},left=${left},top=${top}`);
    }
}
