// The numbers of the C++ enumerations.
const CameraPosition = { front: 0, back: 1, unknown: 2 };
const CameraState = { opening: 0, running: 1, refused: 2, failed: 3 };

export class WebCameras {
    /** Errors that come only once the user has said yes. */
    static #DEVICE_ERRORS = ['NotReadableError', 'AbortError'];

    allowed = false;
    /** The browser may take seconds to list them. Until then, one is taken for granted. */
    #devices = navigator.mediaDevices ? [{ deviceId: '', label: '' }] : [];
    /** Which way a device faced when it was last open, by its id. Some browsers tell no sooner. */
    #facings = new Map();

    constructor() {
        this.#refresh();
        navigator.mediaDevices?.addEventListener('devicechange', () => this.#refresh());
    }

    list() {
        return this.#devices.map((device) => ({ name: device.label, position: this.#positionOf(device) }));
    }

    open(index, width, height, frameRate) {
        const id = this.#devices[index]?.deviceId;
        const which = id ? { deviceId: { exact: id } } : { facingMode: 'user' };
        return new WebCameraStream(this.#request({ ...which, width, height, frameRate }), frameRate);
    }

    async #request(video) {
        try {
            const media = await navigator.mediaDevices.getUserMedia({ video });
            const { deviceId, facingMode } = media.getVideoTracks()[0].getSettings();
            this.#facings.set(deviceId, facingMode);
            await this.#allow();
            return media;
        } catch (error) {
            if (WebCameras.#DEVICE_ERRORS.includes(error.name)) await this.#allow();
            else if (error.name === 'NotAllowedError') this.allowed = false;
            throw error;
        }
    }

    /** Only now does the browser name all of its cameras. */
    async #allow() {
        if (!this.allowed) await this.#refresh();
        this.allowed = true;
    }

    async #refresh() {
        const devices = await navigator.mediaDevices?.enumerateDevices().catch(() => []);
        this.#devices = (devices ?? []).filter(({ kind }) => kind === 'videoinput');
    }

    #positionOf(device) {
        const facing = this.#facings.get(device.deviceId) ?? device.getCapabilities?.().facingMode?.[0] ?? device.label;
        if (/\b(user|front)\b/i.test(facing)) return CameraPosition.front;
        return /\b(environment|back|rear)\b/i.test(facing) ? CameraPosition.back : CameraPosition.unknown;
    }
}

class WebCameraStream {
    /** The share of a frame's time after which the next may be taken. */
    static #EARLIEST = 0.8;

    state = CameraState.opening;
    #video = styledElement('video', '', { muted: true, playsInline: true });
    #context = document.createElement('canvas').getContext('2d', { alpha: false, willReadFrequently: true });
    #interval;
    #taken = { at: -Infinity, time: -1 };
    #closed = false;

    constructor(request, frameRate) {
        this.#interval = (WebCameraStream.#EARLIEST * 1000) / frameRate;
        request.then(
            (media) => this.#play(media),
            ({ name }) => (this.state = name === 'NotAllowedError' ? CameraState.refused : CameraState.failed),
        );
    }

    /** The frame's ImageData, or nothing while there is no new one. */
    takeFrame() {
        const { videoWidth: width, videoHeight: height, currentTime: time, readyState } = this.#video;
        const at = performance.now();
        if (readyState < HTMLMediaElement.HAVE_CURRENT_DATA || !width || !height) return undefined;
        if (time === this.#taken.time || at - this.#taken.at < this.#interval) return undefined;

        this.#taken = { at, time };
        const { canvas } = this.#context;
        if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
        this.#context.drawImage(this.#video, 0, 0);
        return this.#context.getImageData(0, 0, width, height);
    }

    close() {
        this.#closed = true;
        this.#video.srcObject?.getTracks().forEach((track) => track.stop());
        this.#video.srcObject = null;
    }

    #play(media) {
        this.#video.srcObject = media;
        // The user may answer the prompt long after the capture has been given up.
        if (this.#closed) {
            this.close();
            return;
        }
        const fail = () => (this.state = CameraState.failed);
        this.state = CameraState.running;
        media.getVideoTracks()[0].onended = fail;
        this.#video.play().catch(fail);
    }
}
