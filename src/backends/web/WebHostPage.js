export class WebHostPage {
    /** The page may call these as soon as it has mounted the program, long before the program offers them. */
    static #PROMISED = ['enableVisualizer', 'disableVisualizer', 'switchVisualizer'];

    #mounted;
    #callbacks = new Map();
    #waiting = [];

    constructor({ mounted }) {
        this.#mounted = mounted;
        for (const name of WebHostPage.#PROMISED) this.#offer(name);
    }

    addCallback(name, callback) {
        this.#callbacks.set(name, callback);
        this.#offer(name);
        queueMicrotask(() => this.#deliver());
    }

    removeCallbacks() {
        this.#callbacks.clear();
    }

    call(path, args) {
        const [, keptAs, dotted] = path.match(/^(?:([^=]*)=)?(.*)$/s);
        const names = dotted.trim().split('.');
        const method = names.pop();
        try {
            const owner = names.reduce((object, name) => object?.[name], window);
            if (typeof owner?.[method] !== 'function') return null;
            const result = owner[method](...args);
            if (keptAs) window[keptAs.trim()] = result;
            return result;
        } catch (error) {
            // The page's fault is the page's to see; it must not unwind the program.
            console.error(error);
            return null;
        }
    }

    #offer(name) {
        this.#mounted[name] = (...args) => {
            this.#waiting.push({ name, args });
            this.#deliver();
        };
    }

    #deliver() {
        while (this.#callbacks.has(this.#waiting[0]?.name)) {
            const { name, args } = this.#waiting.shift();
            this.#callbacks.get(name)(...args);
        }
    }
}
