/** The one way from script into the program. It is never entered twice at once. */
export class Script {
    #host;
    #running = false;

    constructor(host) {
        this.#host = host;
    }

    functionFor(id) {
        const call = (...args) => {
            if (this.#running) {
                queueMicrotask(() => call(...args));
                return false;
            }
            this.#running = true;
            try {
                return this.#host.module.callHandler(id, args);
            } finally {
                this.#running = false;
            }
        };
        return call;
    }
}

/** A new element, styled without a style sheet so that a page's security policy has nothing to object to. */
function styledElement(tag, style, properties = {}) {
    const element = Object.assign(document.createElement(tag), properties);
    element.style.cssText = style;
    return element;
}
