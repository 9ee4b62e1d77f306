export class WebSurface {
    /** The canvas's pixels to one CSS pixel. */
    density = 1;
    hasContext = true;

    #host;
    #client;
    #maxSide;
    #box;

    constructor(host) {
        const { canvas, gl, module } = host;
        this.#host = host;
        this.#maxSide = Math.min(gl.getParameter(gl.MAX_TEXTURE_SIZE), gl.getParameter(gl.MAX_RENDERBUFFER_SIZE));
        this.#box = { width: canvas.clientWidth, height: canvas.clientHeight };
        this.#followSize();
        module.GL.makeContextCurrent(module.GL.registerContext(gl, { majorVersion: 2, enableExtensionsByDefault: 1 }));
        this.#revealRenderer();
    }

    connect(client) {
        const { canvas, container, module } = this.#host;
        this.#client = client;

        // A new size clears the canvas, so it waits for the frame that draws it again.
        new ResizeObserver((entries) => (this.#box = entries.at(-1).contentRect)).observe(canvas);
        container.addEventListener('fullscreenchange', () => client.onFullScreenChange());
        document.addEventListener('visibilitychange', () => client.onForeground(!document.hidden));

        canvas.addEventListener('webglcontextlost', (event) => {
            event.preventDefault(); // asks for it back
            this.#followContext();
        });
        canvas.addEventListener('webglcontextrestored', () => {
            module.GL.currentContext.initExtensionsDone = false;
            module.GL.initExtensions();
            this.#followContext();
        });

        const frame = (time) => {
            requestAnimationFrame(frame);
            if (document.hidden) return; // a page that is being captured still gets frames
            this.#followContext(); // a loss is a fact before it is an event
            this.#followSize();
            client.onFrame(time);
        };
        requestAnimationFrame(frame);
    }

    get fullScreen() {
        return this.#host.container.getRootNode().fullscreenElement === this.#host.container;
    }

    setFullScreen(on) {
        if (on === this.fullScreen) return;
        const request = on ? this.#host.container.requestFullscreen?.() : document.exitFullscreen();
        // The program hears of a refusal as of a change that has left things as they were.
        (request ?? Promise.reject()).catch(() => this.#client.onFullScreenChange());
    }

    /** Lets the program ask whether the processor does the drawing. A restored context has forgotten this. */
    #revealRenderer() {
        this.#host.gl.getExtension('WEBGL_debug_renderer_info');
    }

    #followContext() {
        if (this.hasContext !== this.#host.gl.isContextLost()) return;
        this.hasContext = !this.hasContext;
        this.#revealRenderer();
        this.#client.onContextChange();
    }

    #followSize() {
        const { canvas } = this.#host;
        const box = this.#box;
        if (box.width < 1 || box.height < 1) return; // hidden: the layout stays as it was

        const density = Math.min(devicePixelRatio, this.#maxSide / Math.max(box.width, box.height));
        const [width, height] = [box.width, box.height].map((side) => Math.max(1, Math.round(side * density)));
        if (width === canvas.width && height === canvas.height && density === this.density) return;

        Object.assign(canvas, { width, height });
        this.density = density;
        this.#client?.onResize();
    }
}
