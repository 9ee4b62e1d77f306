export class WebMixer {
    /** A file in memory that is larger than this is a song, and is not decoded whole. */
    static #LARGEST_BUFFERED = 256 * 1024;

    #host;
    #graph;

    constructor(host) {
        this.#host = host;
    }

    /** Made for the first sound, so that a page is asked for a click only once there is something to hear. */
    get graph() {
        return (this.#graph ??= new SoundGraph((blocked) => this.#host.options.onSoundBlocked?.(blocked)));
    }

    stream(url, bufferTime, headSize, tailSize) {
        return new MediaSound(this.graph, url, bufferTime, headSize, tailSize);
    }

    open(bytes, headSize, tailSize) {
        if (bytes.length <= WebMixer.#LARGEST_BUFFERED) return new BufferSound(this.graph, bytes.slice());
        return this.stream(new Blob([bytes]), 0, headSize, tailSize);
    }

    stopAll() {
        for (const channel of this.graph.channels) channel.finish('stopped');
    }

    setGains(left, right) {
        this.graph.master.setGains(left, right);
        for (const channel of this.graph.channels) if (channel.unreadable) channel.applyVolume();
    }

    /** Fills `frames` with the mix, before the mixer's own gains. */
    read(frames) {
        frames.fill(0);
        if (!this.#graph) return;
        if (this.graph.running) this.graph.master.read(frames);
        for (const channel of this.graph.channels) {
            if (!channel.unreadable) continue;
            const own = new Float32Array(frames.length);
            channel.read(own);
            own.forEach((sample, index) => (frames[index] += sample * channel.gains[index % 2]));
        }
    }
}
