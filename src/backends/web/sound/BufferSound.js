/** A short file, decoded whole so that it starts without delay. */
class BufferSound {
    constructor(graph, bytes) {
        this.graph = graph;
        this.error = '';
        this.channels = [];
        /** The file's first and last bytes, for its tags. */
        this.ends = [bytes, bytes];
        this.decoded = graph.context.decodeAudioData(bytes.slice().buffer).then(
            (buffer) => (this.buffer = buffer),
            () => void (this.error = 'the browser cannot decode it'));
    }

    load() {
        return this.error ? 'failed' : this.buffer ? 'complete' : 'running';
    }

    buffering() {
        return this.load() === 'running' || !this.graph.running;
    }

    length() {
        return this.buffer ? this.buffer.duration * 1000 : 0;
    }

    /** Sounds that are not allowed are left out, or they would all come at once with the first click. */
    play(start, loops, left, right) {
        if (this.error || !this.graph.waking) return null;
        const channel = new BufferChannel(this.graph, this.decoded, start, loops);
        channel.setGains(left, right);
        this.channels.push(channel);
        return channel;
    }

    extract(frames, start) {
        const buffer = this.buffer;
        if (!buffer) return 0;
        const sides = [0, Math.min(1, buffer.numberOfChannels - 1)].map((side) => buffer.getChannelData(side));
        return copySoundFrames(frames, sides, buffer.sampleRate, (start * buffer.sampleRate) / SOUND_RATE);
    }

    close() {
        this.channels.forEach((channel) => channel.finish('stopped'));
    }
}
