# Rate files that hold no usable rate: a line that is no number, a negative rate. Every ledger build
# stops with a message naming the file before it writes anything, under one head on every button: a
# cause in the files, not the account ledger's words that ask the user to check the code typed.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show Form19.Text1
show Form19.Text2
click Form19.Command5
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.Label4
show Form27.MSFlexGrid1
click Form27.Command6
show messages
show Form27.Label4
echo -- the standard rate 10 registered; the reduced rate is still negative
click Form27.Command2
type Form19.Text1 10
click Form19.Command2
click Form19.Command5
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.MSFlexGrid1
click Form27.Command5
show messages
show Form27.Label4
echo -- the reduced rate 8: the ledgers build
click Form27.Command2
type Form19.Text2 8
click Form19.Command7
click Form19.Command5
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.Label4
show Form27.MSFlexGrid1
