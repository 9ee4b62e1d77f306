export class WebNetwork {
    static #MAX_SIZE = 512 << 20;

    /** Resolves to { status, body } or to { error }. Fails after `timeout` seconds in which nothing has arrived. */
    async send(cancelled, url, options, timeout, onProgress) {
        const controller = new AbortController();
        cancelled.onabort = () => controller.abort();
        let timer;
        const allowMoreTime = () => {
            clearTimeout(timer);
            timer = setTimeout(() => controller.abort(), Math.min(timeout * 1000, 2 ** 31 - 1));
        };

        try {
            allowMoreTime();
            const response = await fetch(url, { ...options, signal: controller.signal });
            const total = Number(response.headers.get('Content-Length'));
            const reader = response.body?.getReader();
            const chunks = [];
            let loaded = 0;
            for (let chunk; (chunk = (await reader?.read())?.value); ) {
                allowMoreTime();
                chunks.push(chunk);
                loaded += chunk.length;
                if (Math.max(loaded, total) > WebNetwork.#MAX_SIZE) return { error: 'too large' };
                // A compressed reply states a length that what has been unpacked soon passes.
                onProgress(loaded, total >= loaded ? total : 0);
            }
            return { status: response.status, body: WebNetwork.#join(chunks, loaded) };
        } catch {
            // The browser's own words may quote the address.
            return { error: controller.signal.aborted ? 'no answer in time' : 'no answer' };
        } finally {
            clearTimeout(timer);
        }
    }

    nextTurn() {
        return new Promise((resolve) => setTimeout(resolve));
    }

    static #join(chunks, size) {
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        return bytes;
    }
}
