export class WebSystem {
    /** In this order, because a phone also names the system that its own is descended from. */
    static #SYSTEMS = ['Android', 'iPhone', 'iPad', 'Macintosh', 'Windows', 'Linux'];

    #awake = false;
    #wakeLock;

    constructor() {
        // The browser lets go of the lock whenever the page is hidden.
        document.addEventListener('visibilitychange', () => this.keepScreenAwake(this.#awake));
    }

    operatingSystem() {
        return WebSystem.#SYSTEMS.find((name) => navigator.userAgent.includes(name)) ?? '';
    }

    entropy() {
        return crypto.getRandomValues(new Uint32Array(1))[0];
    }

    async copyToClipboard(text) {
        try {
            await navigator.clipboard.writeText(text);
        } catch {
            // A page served without TLS, or in a frame, has only the older way.
            const fill = (event) => {
                event.clipboardData.setData('text/plain', text);
                event.preventDefault();
            };
            document.addEventListener('copy', fill);
            document.execCommand('copy');
            document.removeEventListener('copy', fill);
        }
    }

    openLink(url) {
        styledElement('a', '', { href: url, target: '_blank', rel: 'noopener' }).click();
    }

    keepScreenAwake(on) {
        this.#awake = on;
        this.#wakeLock?.then((lock) => lock?.release());
        // A refusal, as on a low battery, is the browser's to make.
        this.#wakeLock = on && !document.hidden ? navigator.wakeLock?.request('screen').catch(() => null) : null;
    }
}
