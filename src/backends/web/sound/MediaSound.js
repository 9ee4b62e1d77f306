/** A song, which a media element streams and decodes as it plays. */
class MediaSound {
    /** `source` is an address or a Blob; the empty text stands for an address that may not be asked for. */
    constructor(graph, source, bufferTime, headSize, tailSize) {
        this.graph = graph;
        this.bufferTime = bufferTime;
        this.sizes = [headSize, tailSize];
        this.error = '';
        /** Where, in seconds, the song failed as it was put out, if it has. */
        this.unheardAt = Infinity;
        this.closing = new AbortController();
        this.ownsUrl = source instanceof Blob;
        this.url = this.ownsUrl ? URL.createObjectURL(source) : source;
        this.open(true);
    }

    /** Its samples are readable only with the server's consent, so without that it is opened a second time. */
    open(readable) {
        const element = (this.element = (readable && this.graph.spareElements.pop()) || new Audio());
        this.readable = readable;
        this.heard = performance.now();
        element.onprogress = element.ontimeupdate = element.onplay = () => this.hear();
        // Once for the sound, though it may take a second element.
        element.onloadedmetadata = () => (this.endsRead ??= this.readEnds());
        element.onerror = () => this.elementFailed();
        element.crossOrigin = readable ? 'anonymous' : null;
        element.preload = 'auto';
        if (!this.url) return this.fail('the address is not allowed');
        this.fetchOnceAllowed();
    }

    /**
     * WebKit holds an element that waited, loaded, to be played: it then stands about as long again. And one that joins
     * the graph loaded stops the graph's clock for a second as it starts, which is taken for a stall. So an element
     * loads only once sound may start, the first song at the click that allows it, and is in the graph by then.
     */
    fetchOnceAllowed() {
        const { element, graph } = this;
        if (this.error || element.src || !graph.ready) return;
        if (this.readable && !graph.deviceless) element.node ??= graph.context.createMediaElementSource(element);
        element.src = this.url;
        element.load();
    }

    hear() {
        // A muted retry that plays on well past that place shows that the browser has no output. One that cannot be
        // decoded fails again, but may get further first, for an element decodes some seconds ahead of what it plays.
        const PLAYED_ON = 3;
        this.heard = performance.now();
        const { muted, currentTime } = this.element;
        if (muted && currentTime > this.unheardAt + PLAYED_ON) this.graph.lostOutput();
    }

    elementFailed() {
        const { error, readyState } = this.element;
        if (!error) return;
        if (this.cannotBeHeard()) return this.goOnUnheard();
        if (readyState > 0 || !this.readable || this.url.startsWith('blob:')) {
            this.fail(error.code === error.MEDIA_ERR_NETWORK ? 'the connection broke' :
                'it is missing, or the browser cannot decode it');
            return;
        }
        const playing = this.playing;
        if (playing) this.channel.detach();
        this.release();
        this.open(false);
        if (playing) this.channel.attach(this.element, false);
    }

    /**
     * A browser without an output decodes a song that it plays itself and then fails with a decode error, while a
     * muted element plays on. A song that cannot be decoded fails again when muted.
     */
    cannotBeHeard() {
        const { error, muted, readyState, HAVE_METADATA } = this.element;
        return error.code === error.MEDIA_ERR_DECODE && readyState >= HAVE_METADATA && !muted &&
            this.playing && this.channel.element === this.element && this.channel.unreadable;
    }

    /** The song is tried again muted, and only if that plays on is the page taken as one without an output. */
    goOnUnheard() {
        this.unheardAt = this.element.currentTime;
        const channel = this.channel;
        channel.detach();
        this.release();
        this.open(this.readable);
        channel.attach(this.element, false, true);
    }

    fail(why) {
        this.error ||= why;
        this.channel?.finish('ended');
    }

    /** A media element keeps the tags to itself, so the bytes that hold them are fetched once more. */
    async readEnds() {
        const [headSize, tailSize] = this.sizes;
        const ends = [new Uint8Array(), new Uint8Array()];
        try {
            if (this.url.startsWith('blob:')) {
                const file = await (await fetch(this.url)).blob();
                ends[0] = new Uint8Array(await file.slice(0, headSize).arrayBuffer());
                ends[1] = new Uint8Array(await file.slice(-tailSize).arrayBuffer());
            } else if (this.readable) {
                const FETCHED_HEAD = 32768;
                const head = await this.fetchRange(`0-${FETCHED_HEAD - 1}`, FETCHED_HEAD);
                ends[0] = head.bytes;
                if (head.total > tailSize)
                    ends[1] = (await this.fetchRange(`${head.total - tailSize}-`, tailSize)).bytes;
            }
        } catch {
            // A song plays just as well without its tags.
        }
        this.ends = ends;
    }

    /** Reads no more than `size` bytes, even from a server that ignores the range. */
    async fetchRange(range, size) {
        const reply = await fetch(this.url, { headers: { Range: `bytes=${range}` }, signal: this.closing.signal });
        const reader = reply.body.getReader();
        const bytes = new Uint8Array(size);
        let count = 0;
        for (let piece; count < size && (piece = (await reader.read()).value); count += piece.length)
            bytes.set(piece.subarray(0, size - count), count);
        await reader.cancel();
        const total = Number((reply.headers.get('Content-Range') || '').split('/')[1]);
        return { bytes: bytes.subarray(0, count), total };
    }

    get playing() {
        return this.channel?.state === 'playing';
    }

    /** The browser has fetched all that it means to before it is asked to play. */
    get rested() {
        const { readyState, networkState, HAVE_METADATA, HAVE_ENOUGH_DATA, NETWORK_IDLE } = this.element;
        return readyState === HAVE_ENOUGH_DATA || (readyState >= HAVE_METADATA && networkState === NETWORK_IDLE);
    }

    get arrived() {
        const ranges = this.element.buffered;
        return ranges.length > 0 ? ranges.end(ranges.length - 1) * 1000 : 0;
    }

    load() {
        const TIMEOUT = 30000;
        this.fetchOnceAllowed();
        const { readyState, networkState, HAVE_FUTURE_DATA, NETWORK_LOADING } = this.element;
        const hungry = readyState < HAVE_FUTURE_DATA && networkState === NETWORK_LOADING;
        if (!hungry) this.heard = performance.now();
        else if (performance.now() - this.heard > TIMEOUT)
            this.fail('the server does not answer');
        return this.error ? 'failed' : this.ends && this.rested ? 'complete' : 'running';
    }

    buffering() {
        if (this.error) return false;
        if (!this.graph.ready || (this.playing && this.graph.held)) return true;
        return this.playing ? this.channel.waiting : !this.rested && this.arrived <= this.bufferTime;
    }

    length() {
        return Number.isFinite(this.element.duration) ? this.element.duration * 1000 : this.arrived;
    }

    play(start, loops, left, right) {
        if (this.error) return null;
        this.channel?.finish('stopped');
        this.channel = new MediaChannel(this.graph, start, loops);
        this.channel.setGains(left, right);
        this.channel.attach(this.element, this.readable);
        return this.channel;
    }

    extract(frames) {
        return this.playing ? this.channel.read(frames) : 0;
    }

    release() {
        const element = this.element;
        element.onprogress = element.ontimeupdate = element.onplay = element.onloadedmetadata = element.onerror = null;
        element.removeAttribute('src');
        element.load();
        if (element.node) this.graph.spareElements.push(element);
    }

    close() {
        this.channel?.finish('stopped');
        this.closing.abort();
        this.release();
        if (this.ownsUrl) URL.revokeObjectURL(this.url);
    }
}
