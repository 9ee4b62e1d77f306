/**
 * Puts Glimmora into an element of any page:
 *
 *     <script src="https://example.com/glimmora/glimmora.js"></script>
 *     const visualiser = await Glimmora.mount(document.querySelector('#stage'), { onProgress });
 *     visualiser.switchVisualizer(2);
 *
 * The program and its assets are read from the folder that this script is in.
 */
(() => {
    'use strict';

    const FOLDER = new URL('.', document.currentScript.src).href;
    /** As in src/platform/Platform.h. */
    const BUILT_IN = ['assets/builtin/book.otf', 'assets/builtin/medium.otf', 'assets/builtin/application.bundle'];
    /** The program smooths its own edges; the canvas's anti-aliasing would only cost time. */
    const CONTEXT = { alpha: false, antialias: false, depth: true, stencil: true, powerPreference: 'high-performance' };
    /** Milliseconds in which nothing arrives, after which loading has failed. */
    const PATIENCE = 60_000;
    /** How the bar is shared out, for the files' sizes are not known until each has begun to arrive. */
    const SHARES = { '.wasm': 12, '.bundle': 8, '.otf': 1 };

    const NO_WEBGL = 'Glimmora needs WebGL 2, which this browser does not offer or has switched off.';
    const NOT_LOADED = 'Glimmora could not be loaded. Check your connection and reload the page.';

    // An element without a height of its own gets one from its width.
    const CONTAINER_STYLE = `position: relative; width: 100%; height: 100%; aspect-ratio: 16 / 9; overflow: hidden;
        background: #000`;
    const CANVAS_STYLE = `position: absolute; inset: 0; width: 100%; height: 100%; margin: 0; padding: 0; border: 0;
        outline: none; user-select: none; -webkit-user-select: none; -webkit-tap-highlight-color: transparent`;
    const MESSAGE_STYLE = `position: absolute; inset: 0; display: grid; place-content: center; margin: 0; padding: 2rem;
        color: #c9c9cf; font: 400 1rem/1.5 system-ui, sans-serif; text-align: center`;

    function create(tag, style, properties) {
        const element = Object.assign(document.createElement(tag), properties);
        element.style.cssText = style;
        return element;
    }

    function fail(container, message, cause) {
        container.replaceChildren(create('p', MESSAGE_STYLE, { role: 'alert', textContent: message }));
        throw new Error(message, { cause });
    }

    async function download(path, onProgress) {
        const controller = new AbortController();
        const allowTime = () => setTimeout(() => controller.abort(), PATIENCE);
        let timer = allowTime();
        try {
            const response = await fetch(FOLDER + path, { signal: controller.signal });
            if (!response.ok) throw new Error(`${path}: status ${response.status}`);

            const total = Number(response.headers.get('Content-Length'));
            let loaded = 0;
            const counter = new TransformStream({
                transform(chunk, output) {
                    clearTimeout(timer);
                    timer = allowTime();
                    loaded += chunk.length;
                    // A compressed file outgrows its stated length, so only its end counts as the whole.
                    if (total) onProgress(Math.min(loaded / total, 0.95));
                    output.enqueue(chunk);
                },
            });
            const content = await new Response(response.body.pipeThrough(counter)).arrayBuffer();
            onProgress(1);
            return new Uint8Array(content);
        } finally {
            clearTimeout(timer);
        }
    }

    /** Resolves to the files' contents by path. */
    async function downloadAll(paths, onProgress) {
        const files = paths.map((path) => ({ path, share: SHARES[path.slice(path.lastIndexOf('.'))], done: 0 }));
        const sum = (part) => files.reduce((total, file) => total + file.share * part(file), 0);
        const contents = files.map(async (file) => {
            const content = await download(file.path, (done) => {
                file.done = done;
                onProgress?.(sum((each) => each.done) / sum(() => 1));
            });
            return [file.path, content];
        });
        return Object.fromEntries(await Promise.all(contents));
    }

    /**
     * Resolves, once the program has started, to an object with its callbacks. They can be called at once.
     * Where it cannot start, the element says why and the promise is rejected.
     *
     * `options` are those of src/platform/Options.h, by name, and
     *   build           "desktop" (the default) or "mobile"
     *   onProgress      is given the part of the program that has arrived, from 0 to 1
     *   onSoundBlocked  is given true when the browser holds sound back until the user clicks, and false afterwards
     */
    async function mount(element, { build = 'desktop', onProgress, ...options } = {}) {
        const container = create('div', CONTAINER_STYLE);
        const canvas = create('canvas', CANVAS_STYLE, { tabIndex: 0, ariaLabel: 'Glimmora music visualiser' });
        container.append(canvas);
        element.append(container);

        const gl = canvas.getContext('webgl2', CONTEXT);
        if (!gl) fail(container, NO_WEBGL);

        options.imageServer ??= FOLDER.slice(0, -1);
        options.shareKey ??= new URLSearchParams(location.search).get('f');
        const name = build === 'desktop' ? 'glimmora' : `glimmora-${build}`;

        try {
            const [classes, { [`${name}.wasm`]: wasmBinary, ...builtIn }] = await Promise.all([
                import(`${FOLDER}${name}.program.js`),
                downloadAll([`${name}.wasm`, ...BUILT_IN], onProgress),
            ]);
            // What the services in src/backends/web/ are given. They put the callbacks on `mounted`.
            const host = { classes, container, canvas, gl, options, builtIn, folder: FOLDER, mounted: {} };
            host.module = { host, wasmBinary };
            await classes.default(host.module);
            return host.mounted;
        } catch (error) {
            return fail(container, NOT_LOADED, error);
        }
    }

    window.Glimmora = { mount };
})();
