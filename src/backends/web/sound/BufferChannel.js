/** Plays a decoded buffer, as soon as there is one. It answers the questions of WebChannel in WebMixer.cpp. */
class BufferChannel {
    constructor(graph, decoded, start, loops) {
        this.graph = graph;
        this.state = 'playing';
        this.from = start / 1000;
        this.fader = new SoundFader(graph.context, graph.master.input);
        graph.channels.add(this);
        decoded.then((buffer) => {
            if (!buffer || buffer.duration <= this.from) this.finish('ended');
            else if (this.state === 'playing')
                this.begin(buffer, loops);
        });
    }

    begin(buffer, loops) {
        const context = this.graph.context;
        this.lap = buffer.duration - this.from;
        this.source = new AudioBufferSourceNode(context, {
            buffer, loop: loops > 1, loopStart: this.from, loopEnd: buffer.duration,
        });
        this.source.onended = () => this.finish('ended');
        this.source.connect(this.fader.input);
        this.source.start(0, this.from, this.lap * loops);
        this.began = context.currentTime;
    }

    position() {
        if (!this.source) return this.from * 1000;
        const now = this.state === 'playing' ? this.graph.context.currentTime : this.finished;
        return (this.from + (this.state === 'ended' ? this.lap : (now - this.began) % this.lap)) * 1000;
    }

    setGains(left, right) {
        this.fader.setGains(left, right);
    }

    read(frames) {
        return this.fader.read(frames);
    }

    finish(state) {
        if (!this.graph.channels.delete(this)) return;
        this.state = state;
        this.finished = this.graph.context.currentTime;
        this.source?.stop();
        this.fader.disconnect();
    }
}
