# Data files edited on Linux end their lines with a lone LF: each LF ends a line as CR LF does, in
# the registries, the journals, the counters and the rate files of both editions. A posting writes
# the journal and the counter back with CR LF.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
show messages
show Form6.MSFlexGrid1(1)
show Form6.MSFlexGrid1(2)
show Form6.MSFlexGrid1(3)
click Form13.Command2
show form2.MSFlexGrid1(1)
show form2.MSFlexGrid1(2)
show form2.MSFlexGrid1(3)
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
echo -- the tax edition, started beside the no-tax one
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
show messages
show Form19.Text1
show Form19.Text2
show Form25.Label14
click Form19.Command5
show Form25.MSFlexGrid1(1)
show Form25.MSFlexGrid1(2)
